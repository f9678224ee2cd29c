// qbrevand_rib_route: a static route of the routing table, named by its destination
// and mask; the converter logs the next hops it reads.
#include "qbrevand_client/network_system/rib_route.h"
#include "qbrevand/engine.h"
#include "util/customlogger.h"

namespace qbrevand {
namespace {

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

constexpr Object kRibRoute{
    .type = "qbrevand_rib_route",
    .role = Role::Keyed,
    .key = {.parts = {"ip_dest_addr", "ip_mask"}, .separator = "+/"},
    .client = &qbrevand_client::RibRouteClient,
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
};

}  // namespace

const Object& resourceRibRoute() { return kRibRoute; }

}  // namespace qbrevand
