// Clamping of the TCP maximum segment size.
#include "qbrevand_client/firewall/fw_tcp_mss_clamp.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes the clamp's type, given as text, with its numeric sizes, and the client that exchanges
// them under fw/tcp/mss-clamp.
constexpr Record FwTcpMssClampInstance({
    {"min", Int},
    {"mss-clamp-type", Text},
    {"mss-subtract", Int},
    {"mss-value", Int},
    {"uuid", Text, Unread},
});

// The key has no "tcp" because it follows the path's last part, "mss-clamp".
constexpr Record FwTcpMssClamp({BlockOf("mss-clamp-instance", FwTcpMssClampInstance)});

}  // namespace

constexpr ObjectClient FwTcpMssClampClient{.urls = {.post = "fw/tcp/mss-clamp", .read = "fw/tcp/mss-clamp/"},
                                           .envelope = &FwTcpMssClamp,
                                           .name = "FwTcpMssClamp"};

}  // namespace qbrevand_client
