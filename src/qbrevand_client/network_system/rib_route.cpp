// A static route of the routing table (echoing style), named by its destination
// and mask; the client also logs its headers and the URLs of its POST and PUT.
#include "qbrevand_client/network_system/rib_route.h"

#include "qbrevand_client/object_client.h"
#include "util/customlogger.h"

namespace qbrevand_client {
namespace {

constexpr Record IPNexthopLif({
    {"description-nexthop-lif", Text},
    {"lif", Int},
});

constexpr Record IPNexthopIpv4({
    {"description-nexthop-ip", Text, WhenSet},
    {"ip-next-hop", Text},
    {"distance-nexthop-ip", Int},
});

constexpr Record IPNexthopTunnel({
    {"tunnel", Int},
    {"ip-next-hop-tunnel", Text},
    {"distance-nexthop-tunnel", Int},
    {"description-nexthop-tunnel", Text},
});

constexpr Record IPNexthopPartition({
    {"partition-name", Text},
    {"vrid-num-in-partition", Int},
    {"description-nexthop-partition", Text},
    {"description-partition-vrid", Text},
});

// The next hops through an interface, a tunnel or a partition are the
// appliance's as well; they go out only when the configuration gives them.
constexpr Record RibInst({
    ListOf("ip-nexthop-lif", IPNexthopLif, WhenSet),
    ListOf("ip-nexthop-ipv4", IPNexthopIpv4),
    {"uuid", Text, Unread},
    {"ip-dest-addr", Text, Key},
    ListOf("ip-nexthop-tunnel", IPNexthopTunnel, WhenSet),
    ListOf("ip-nexthop-partition", IPNexthopPartition, WhenSet),
    {"ip-mask", Text, Key},
    // The route's name, held beside the record's members but never on the wire.
    {"-", Text, NoAttribute},
});

constexpr Record Rib({BlockOf("rib", RibInst)});

}  // namespace

constexpr ObjectClient RibRouteClient{
    .style = Style::Echoing,
    .urls = {.post = "ip/route/rib", .item = "ip/route/rib/{ip_dest_addr}+/{ip_mask}"},
    .envelope = &Rib,
    .name = "RibRoute",
    .lines = {
        .beforePost = [](const Rec&) { return std::string("[INFO] Headers - application/json,application/json"); },
        .afterPostPayload =
            [](const std::string& url) {
              return util::items({"The HTTP request url \n", url});
            },
        .afterPutPayload =
            [](const std::string& url) {
              return util::items({"The HTTP request URL\n", url});
            },
    }};

}  // namespace qbrevand_client
