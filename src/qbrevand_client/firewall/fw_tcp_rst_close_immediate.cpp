// Closing a connection at once on a TCP reset.
#include "qbrevand_client/firewall/fw_tcp_rst_close_immediate.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes a text status and the client that exchanges it under fw/tcp-rst-close-immediate.
constexpr Record FwTCPRstCloseImmediateInstance({
    {"status", Text},
    {"uuid", Text, Unread},
});

// The key keeps its "tcp-" because the path's last part has it; in fw/tcp/mss-clamp it is a part
// of its own.
constexpr Record FwTcpRstCloseImmediate({BlockOf("tcp-rst-close-immediate-instance", FwTCPRstCloseImmediateInstance)});

}  // namespace

constexpr ObjectClient FwTcpRstCloseImmediateClient{
    .urls = {.post = "fw/tcp-rst-close-immediate", .read = "fw/tcp-rst-close-immediate/"},
    .envelope = &FwTcpRstCloseImmediate,
    .name = "FwTcpRstCloseImmediate"};

}  // namespace qbrevand_client
