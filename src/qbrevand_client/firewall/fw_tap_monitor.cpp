// The tap monitor and its tap ports.
#include "qbrevand_client/firewall/fw_tap_monitor.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes the tap monitor's status and its list of ports, each a pair of Ethernet and VLAN
// numbers, and the client that exchanges them under fw/tap-monitor.
constexpr Record FwTapMonitorPortCfg({
    {"tap-eth", Int},
    {"tap-vlan", Int},
});

constexpr Record FwTapMonitorInstance({
    {"status", Text},
    ListOf("tap-port-cfg", FwTapMonitorPortCfg),
    {"uuid", Text, Unread},
});

// The ports travel inside this block, with no path of their own.
constexpr Record FwTapMonitor({BlockOf("tap-monitor-instance", FwTapMonitorInstance)});

}  // namespace

constexpr ObjectClient FwTapMonitorClient{
    .urls = {.post = "fw/tap-monitor", .read = "fw/tap-monitor/"}, .envelope = &FwTapMonitor, .name = "FwTapMonitor"};

}  // namespace qbrevand_client
