// qbrevand_fw_tcp_rst_close_immediate: closing a connection at once on a TCP reset.
//
// Closing a connection at once on a TCP reset.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwTCPRstCloseImmediateInstance({
    {"status", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwTcpRstCloseImmediate({BlockOf("tcp-rst-close-immediate-instance", FwTCPRstCloseImmediateInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/tcp-rst-close-immediate", .read = "fw/tcp-rst-close-immediate/"},
                               .envelope = &FwTcpRstCloseImmediate,
                               .name = "FwTcpRstCloseImmediate"};

}  // namespace

namespace objects {

extern constexpr Object fw_tcp_rst_close_immediate =
    checked(firewallObject("qbrevand_fw_tcp_rst_close_immediate", Role::Settings, "FwTcpRstCloseImmediate", kClient));

}  // namespace objects
}  // namespace qbrevand
