// qbrevand_fw_limit_entry: the firewall's limit entries.
//
// The firewall's limit entries: a status object, posted once with an empty record.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/firewall/fw_status_record.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwLimitEntry({BlockOf("limit-entry-instance", FwStatusRecord)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/limit-entry", .read = "fw/limit-entry/"}, .envelope = &FwLimitEntry, .name = "FwLimitEntry"};

}  // namespace

namespace objects {

extern constexpr Object fw_limit_entry =
    checked(firewallObject("qbrevand_fw_limit_entry", Role::Status, "FwLimitEntry", kClient));

}  // namespace objects
}  // namespace qbrevand
