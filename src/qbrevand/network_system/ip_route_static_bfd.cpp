// qbrevand_ip_route_static_bfd: BFD for a static route, named by its local and
// next-hop addresses written one after the other.
//
// BFD for a static route, named by its local and next-hop addresses (log-only style).
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The appliance takes this record whole, empty addresses and uuid included.
constexpr Record IPBfd(
    {
        {"local-ip", Text, Key},
        {"nexthop-ip", Text, Key},
        {"uuid", Text, Unread},
    },
    /*sendAll=*/true);

constexpr Record RouteStaticBfd({BlockOf("bfd", IPBfd)});

constexpr ObjectClient kClient{
    .style = Style::LogOnly,
    .urls = {.post = "ip/route/static/bfd", .item = "ip/route/static/bfd/{local_ip}{nexthop_ip}"},
    .envelope = &RouteStaticBfd,
    .name = "IPRouteStaticBfd"};

}  // namespace

namespace objects {

extern constexpr Object ip_route_static_bfd = checked({
    .type = "qbrevand_ip_route_static_bfd",
    .role = Role::Keyed,
    .key = {.parts = {"local_ip", "nexthop_ip"}, .separator = ""},
    .client = &kClient,
    .trace =
        {
            .create = {"[INFO] Creating IPRouteStaticBfd (Inside resourceIPRouteStaticBfdCreate) "},
            .createConverted = {"[INFO] received V from method data to IPRouteStaticBfd --"},
            .read = {"[INFO] Reading IPRouteStaticBfd (Inside resourceIPRouteStaticBfdRead)"},
            .fetching = direct("[INFO] Fetching service Read", Arg::Id),
            .notFound = direct("[INFO] No data found ", Arg::Id),
            .update = {"[INFO] Modifying IPRouteStaticBfd   (Inside resourceIPRouteStaticBfdUpdate) "},
            .updateConverted = {"[INFO] received V from method data to IPRouteStaticBfd "},
            .del = direct("[INFO] Deleting instance (Inside resourceIPRouteStaticBfdDelete) ", Arg::Id),
        },
    .deleteFailure = {.sharedLog = true},
});

}  // namespace objects
}  // namespace qbrevand
