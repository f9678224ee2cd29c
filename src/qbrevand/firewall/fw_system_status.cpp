// qbrevand_fw_system_status: the firewall's system status.
//
// The firewall's system status: a status object, posted once with an empty record.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/firewall/fw_status_record.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwSystemStatus({BlockOf("system-status-instance", FwStatusRecord)});

constexpr ObjectClient kClient{.urls = {.post = "fw/system-status", .read = "fw/system-status/"},
                               .envelope = &FwSystemStatus,
                               .name = "FwSystemStatus"};

}  // namespace

namespace objects {

extern constexpr Object fw_system_status =
    checked(firewallObject("qbrevand_fw_system_status", Role::Status, "FwSystemStatus", kClient));

}  // namespace objects
}  // namespace qbrevand
