// qbrevand_rib_route: a static route of the routing table, named by its destination
// and mask; the converter logs the next hops it reads.
//
// A static route of the routing table (echoing style), named by its destination
// and mask; the client also logs its headers and the URLs of its POST and PUT.
#include "qbrevand/object.h"
#include "tfkit/resource_data.h"
#include "util/customlogger.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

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

constexpr ObjectClient kClient{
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

void nextHopLines(const ResourceData& d) {
  util::logger& log = util::GetLoggerInstance();
  int64_t n = d.getInt("ip_nexthop_ipv4.#");
  log.Print("[INFO] IP Next hop count - " + std::to_string(n));
  for (int64_t i = 0; i < n; ++i) {
    std::string at = "ip_nexthop_ipv4." + std::to_string(i);
    log.Print("[INFO] distance_nexthop_ip: " + std::to_string(d.getInt(at + ".distance_nexthop_ip")));
    log.Print("[INFO] ip_next_hop: " + d.getString(at + ".ip_next_hop"));
  }
}

}  // namespace

namespace objects {

extern constexpr Object rib_route = checked({
    .type = "qbrevand_rib_route",
    .role = Role::Keyed,
    .key = {.parts = {"ip_dest_addr", "ip_mask"}, .separator = "+/"},
    .client = &kClient,
    .trace =
        {
            .create = {"[INFO] Creating RibRoute (Inside resourceRibRouteCreate    "},
            .createConverted = {"[INFO] received formatted data from method data to RibRoute --"},
            .read = {"[INFO] Reading Route (Inside resourceRibRouteRead)"},
            .fetching = direct("[INFO] Fetching route Read", Arg::Id),
            .notFound = direct("[INFO] No Route found ", Arg::Id),
            .updateConverted = {"[INFO] received formatted data from method data to RibRoute --"},
            .del = direct("[INFO] Deleting route (Inside resourceRibRouteDelete) ", Arg::Id),
        },
    .deleteFailure =
        {
            .sharedLog = true,
            .line =
                [](const std::string& id, const std::string& error) {
                  return util::items({"[ERROR] Unable to Delete route", id, error});
                },
        },
    .whileConverting = nextHopLines,
});

}  // namespace objects
}  // namespace qbrevand
