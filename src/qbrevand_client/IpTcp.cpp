// The IPv4 TCP SYN-cookie threshold (log-only style).
#include "qbrevand_client/IpTcp.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

const RecordType SynCookie{{"threshold", Int}};

const RecordType IpTcpInstance{
    {"uuid", Text, Unread},
    BlockOf("syn-cookie", SynCookie),
};

const RecordType IpTcp{BlockOf("tcp", IpTcpInstance)};

}  // namespace

const ObjectClient IpTcpClient{
    .style = Style::LogOnly,
    .path = "ip/tcp",
    .envelope = &IpTcp,
    .name = "IpTcp"};

}  // namespace qbrevand_client
