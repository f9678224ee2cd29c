// The IPv4 TCP SYN-cookie threshold (log-only style).
#include "qbrevand_client/network_system/ip_tcp.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// A record of one field, because the threshold sits in its own block: tcp, then syn-cookie, then
// threshold.
constexpr Record SynCookie({{"threshold", Int}});

constexpr Record IpTcpInstance({
    {"uuid", Text, Unread},
    BlockOf("syn-cookie", SynCookie),
});

// The single block field that ObjectClient expects of an envelope.
constexpr Record IpTcp({BlockOf("tcp", IpTcpInstance)});

}  // namespace

constexpr ObjectClient IpTcpClient{
    .style = Style::LogOnly, .urls = {.post = "ip/tcp", .read = "ip/tcp/"}, .envelope = &IpTcp, .name = "IpTcp"};

}  // namespace qbrevand_client
