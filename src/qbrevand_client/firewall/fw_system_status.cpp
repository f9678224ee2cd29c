// The firewall's system status: a status object, posted once with an empty record.
#include "qbrevand_client/firewall/fw_system_status.h"

#include "qbrevand_client/firewall/fw_status_record.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwSystemStatus({BlockOf("system-status-instance", FwStatusRecord)});

}  // namespace

constexpr ObjectClient FwSystemStatusClient{.urls = {.post = "fw/system-status", .read = "fw/system-status/"},
                                            .envelope = &FwSystemStatus,
                                            .name = "FwSystemStatus"};

}  // namespace qbrevand_client
