// BFD for a static route, named by its local and next-hop addresses (log-only style).
#include "qbrevand_client/network_system/ip_route_static_bfd.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The appliance takes this record whole, empty addresses and uuid included.
constexpr Record IPBfd(
    {
        {"local-ip", Text, Key},
        {"nexthop-ip", Text, Key},
        {"uuid", Text, Unread},
    },
    /*sendAll=*/true);

constexpr Record RouteStaticBfd({BlockOf("bfd", IPBfd)});

}  // namespace

constexpr ObjectClient IPRouteStaticBfdClient{
    .style = Style::LogOnly,
    .urls = {.post = "ip/route/static/bfd", .item = "ip/route/static/bfd/{local_ip}{nexthop_ip}"},
    .envelope = &RouteStaticBfd,
    .name = "IPRouteStaticBfd"};

}  // namespace qbrevand_client
