// The firewall's limit entries: a status object, posted once with an empty record.
#include "qbrevand_client/firewall/fw_limit_entry.h"

#include "qbrevand_client/firewall/fw_status_record.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwLimitEntry({BlockOf("limit-entry-instance", FwStatusRecord)});

}  // namespace

constexpr ObjectClient FwLimitEntryClient{
    .urls = {.post = "fw/limit-entry", .read = "fw/limit-entry/"}, .envelope = &FwLimitEntry, .name = "FwLimitEntry"};

}  // namespace qbrevand_client
