// qbrevand_fw_tap_monitor: the tap monitor and its tap ports.
#include "qbrevand_client/firewall/fw_tap_monitor.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwTapMonitor =
    firewallObject("qbrevand_fw_tap_monitor", Role::Settings, "FwTapMonitor", qbrevand_client::FwTapMonitorClient);

}  // namespace

const Object& resourceFwTapMonitor() { return kFwTapMonitor; }

}  // namespace qbrevand
