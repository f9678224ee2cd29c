// The IP re-route settings: which protocols' routes are suppressed (log-only style).
#include "qbrevand_client/network_system/ip_reroute.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// One integer per route source, held in a block of its own with its own uuid, separate from the
// uuid of the enclosing reroute record.
constexpr Record SuppressProtocols({
    {"static", Int},
    {"isis", Int},
    {"uuid", Text, Unread},
    {"ospf", Int},
    {"rip", Int},
    {"ibgp", Int},
    {"ebgp", Int},
    {"connected", Int},
});

constexpr Record RerouteInstance({
    BlockOf("suppress-protocols", SuppressProtocols),
    {"uuid", Text, Unread},
});

// The settings lie two blocks deep: ospf, for example, is found at reroute, then
// suppress-protocols, then ospf.
constexpr Record Reroute({BlockOf("reroute", RerouteInstance)});

}  // namespace

constexpr ObjectClient IpRerouteClient{.style = Style::LogOnly,
                                       .urls = {.post = "ip/reroute", .read = "ip/reroute/"},
                                       .envelope = &Reroute,
                                       .name = "IpReroute"};

}  // namespace qbrevand_client
