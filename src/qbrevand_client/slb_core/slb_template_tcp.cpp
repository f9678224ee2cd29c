// The TCP template: record and client operations (echoing style).
#include "qbrevand_client/slb_core/slb_template_tcp.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The appliance expects every member of this record in each body, so zeros
// and empty texts go out as they are.
constexpr Record TCPInstance(
    {
        {"name", Text, Key},
        {"idle-timeout", Int},
        {"insert-client-ip", Int},
        {"lan-fast-ack", Int},
        {"reset-fwd", Int},
        {"reset-rev", Int},
        {"reset-follow-fin", Int},
        {"del-session-on-server-down", Int},
    },
    /*sendAll=*/true);

constexpr Record TCP({BlockOf("tcp", TCPInstance)});

}  // namespace

constexpr ObjectClient SlbTemplateTcpClient{.style = Style::Echoing,
                                            .urls = {.post = "slb/template/tcp", .item = "slb/template/tcp/{name}"},
                                            .envelope = &TCP,
                                            .name = "Tcp"};

}  // namespace qbrevand_client
