// qbrevand_fw_tap_monitor: the tap monitor and its tap ports.
//
// The tap monitor and its tap ports.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwTapMonitorPortCfg({
    {"tap-eth", Int},
    {"tap-vlan", Int},
});

constexpr Record FwTapMonitorInstance({
    {"status", Text},
    ListOf("tap-port-cfg", FwTapMonitorPortCfg),
    {"uuid", Text, Unread},
});

constexpr Record FwTapMonitor({BlockOf("tap-monitor-instance", FwTapMonitorInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/tap-monitor", .read = "fw/tap-monitor/"}, .envelope = &FwTapMonitor, .name = "FwTapMonitor"};

}  // namespace

namespace objects {

extern constexpr Object fw_tap_monitor =
    checked(firewallObject("qbrevand_fw_tap_monitor", Role::Settings, "FwTapMonitor", kClient));

}  // namespace objects
}  // namespace qbrevand
