// The firewall's status: a status object, posted once with an empty record.
#include "qbrevand_client/firewall/fw_status.h"

#include "qbrevand_client/firewall/fw_status_record.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwStatus({BlockOf("status-instance", FwStatusRecord)});

}  // namespace

constexpr ObjectClient FwStatusClient{
    .urls = {.post = "fw/status", .read = "fw/status/"}, .envelope = &FwStatus, .name = "FwStatus"};

}  // namespace qbrevand_client
