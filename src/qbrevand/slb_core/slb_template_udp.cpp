// qbrevand_slb_template_udp: a UDP template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The appliance expects every member of this record in each body, so zeros
// and empty texts go out as they are.
constexpr Record UDPInstance(
    {
        {"qos", Int},
        {"name", Text, Key},
        {"stateless-conn-timeout", Int},
        {"idle-timeout", Int},
        {"re-select-if-server-down", Int},
        {"immediate", Int},
        {"user-tag", Text},
    },
    /*sendAll=*/true);

constexpr Record UDP({BlockOf("udp", UDPInstance)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/template/udp", .item = "slb/template/udp/{name}"},
                               .envelope = &UDP,
                               .name = "Udp"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_udp = checked({
    .type = "qbrevand_slb_template_udp",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace =
        {
            .create = direct("[INFO] Creating udp (Inside resourceUdpCreate    ", Arg::Key),
            .read = {"[INFO] Reading udp (Inside resourceUdpRead)"},
            .fetching = direct("[INFO] Fetching udp Read", Arg::Id),
            .notFound = item("[INFO] No udp found ", Arg::Id),
            .update = direct("[INFO] Modifying udp (Inside resourceUdpUpdate    ", Arg::Key),
            .del = direct("[INFO] Deleting udp (Inside resourceUdpDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "udp"},
});

}  // namespace objects
}  // namespace qbrevand
