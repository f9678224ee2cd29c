// qbrevand_ip_reroute: the IP re-route settings, a settings object.
//
// The IP re-route settings: which protocols' routes are suppressed (log-only style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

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

constexpr Record Reroute({BlockOf("reroute", RerouteInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ip/reroute", .read = "ip/reroute/"},
                               .envelope = &Reroute,
                               .name = "IpReroute"};

}  // namespace

namespace objects {

extern constexpr Object ip_reroute =
    checked(ipSettings("qbrevand_ip_reroute", kClient, "IpReroute", "resourceIpReroute"));

}  // namespace objects
}  // namespace qbrevand
