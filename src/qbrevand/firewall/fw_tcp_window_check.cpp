// qbrevand_fw_tcp_window_check: the TCP window check.
//
// The TCP window check.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwTCPWindowCheckInstance({
    ListOf("sampling-enable", SamplingEnable),
    {"status", Text},
    {"uuid", Text, Unread},
});

// This key keeps the "tcp-" prefix, unlike "mss-clamp-instance" and "reset-on-error-instance",
// whose paths have "tcp" as a separate segment.
constexpr Record FwTcpWindowCheck({BlockOf("tcp-window-check-instance", FwTCPWindowCheckInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/tcp-window-check", .read = "fw/tcp-window-check/"},
                               .envelope = &FwTcpWindowCheck,
                               .name = "FwTcpWindowCheck"};

}  // namespace

namespace objects {

// Being constexpr, the descriptor is built by firewallObject and passed through checked() at
// compile time, so no start-up order between source files matters.
extern constexpr Object fw_tcp_window_check =
    checked(firewallObject("qbrevand_fw_tcp_window_check", Role::Settings, "FwTcpWindowCheck", kClient));

}  // namespace objects
}  // namespace qbrevand
