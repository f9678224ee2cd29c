// qbrevand_fw_tcp_mss_clamp: clamping of the TCP maximum segment size.
//
// Clamping of the TCP maximum segment size.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwTcpMssClampInstance({
    {"min", Int},
    {"mss-clamp-type", Text},
    {"mss-subtract", Int},
    {"mss-value", Int},
    {"uuid", Text, Unread},
});

constexpr Record FwTcpMssClamp({BlockOf("mss-clamp-instance", FwTcpMssClampInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/tcp/mss-clamp", .read = "fw/tcp/mss-clamp/"},
                               .envelope = &FwTcpMssClamp,
                               .name = "FwTcpMssClamp"};

}  // namespace

namespace objects {

extern constexpr Object fw_tcp_mss_clamp =
    checked(firewallObject("qbrevand_fw_tcp_mss_clamp", Role::Settings, "FwTcpMssClamp", kClient));

}  // namespace objects
}  // namespace qbrevand
