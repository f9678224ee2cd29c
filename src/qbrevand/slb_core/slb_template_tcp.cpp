// qbrevand_slb_template_tcp: a TCP template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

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

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/template/tcp", .item = "slb/template/tcp/{name}"},
                               .envelope = &TCP,
                               .name = "Tcp"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_tcp = checked({
    .type = "qbrevand_slb_template_tcp",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace =
        {
            .create = direct("[INFO] Creating tcp (Inside resourceTcpCreate    ", Arg::Key),
            .read = {"[INFO] Reading tcp (Inside resourceTcpRead)"},
            .fetching = direct("[INFO] Fetching tcp Read", Arg::Id),
            .notFound = item("[INFO] No tcp found ", Arg::Id),
            .update = direct("[INFO] Modifying tcp (Inside resourceTcpUpdate    ", Arg::Key),
            .del = direct("[INFO] Deleting tcp (Inside resourceTcpDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "tcp"},
});

}  // namespace objects
}  // namespace qbrevand
