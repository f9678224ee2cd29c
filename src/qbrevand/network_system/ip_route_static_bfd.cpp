// qbrevand_ip_route_static_bfd: BFD for a static route, named by its local and
// next-hop addresses written one after the other.
#include "qbrevand_client/network_system/ip_route_static_bfd.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kIPRouteStaticBfd{
    .type = "qbrevand_ip_route_static_bfd",
    .role = Role::Keyed,
    .key = {.parts = {"local_ip", "nexthop_ip"}, .separator = ""},
    .client = &qbrevand_client::IPRouteStaticBfdClient,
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
};

}  // namespace

const Object& resourceIPRouteStaticBfd() { return kIPRouteStaticBfd; }

}  // namespace qbrevand
