// qbrevand_vrrp_vrid: a VRRP virtual router, keyed by its number.
//
// A VRRP virtual router, keyed by its number (echoing style).
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The body of one virtual router is assembled from small list entries up to Vrid and its envelope,
// then bound to a keyed object. Each tracking entry pairs something to watch with a priority-cost
// and reaches the body through tracking-options inside blade-parameters, while addresses reach it
// through floating-ip. A record names the records it contains, so the inner ones must be declared
// first.
constexpr Record VlanCfg({
    {"vlan", Int},
    {"timeout", Int},
    {"priority-cost", Int},
});

constexpr Record Interface({
    {"ethernet", Int},
    {"priority-cost", Int},
});

constexpr Record TrunkCfg({
    {"priority-cost", Int},
    {"trunk", Int},
    {"per-port-pri", Int},
});

constexpr Record IPDestinationCfg({
    {"ip-destination", Text},
    {"mask", Text},
    {"gateway", Text},
    {"protocol", Text},
    {"distance", Int},
    {"priority-cost", Int},
});

constexpr Record Ipv6DestinationCfg({
    {"ipv6-destination", Text},
    {"gatewayv6", Text},
    {"protocol", Text},
    {"distance", Int},
    {"priority-cost", Int},
});

// The two families need separate lists because their entries differ: an IPv4 destination has a
// mask member and "gateway", an IPv6 one has no mask and uses "gatewayv6".
constexpr Record Route({
    ListOf("ip-destination-cfg", IPDestinationCfg),
    ListOf("ipv6-destination-cfg", Ipv6DestinationCfg),
});

constexpr Record BgpIpv4AddressCfg({
    {"bgp-ipv4-address", Text},
    {"priority-cost", Int},
});

constexpr Record BgpIpv6AddressCfg({
    {"bgp-ipv6-address", Text},
    {"priority-cost", Int},
});

constexpr Record Bgp({
    ListOf("bgp-ipv4-address-cfg", BgpIpv4AddressCfg),
    ListOf("bgp-ipv6-address-cfg", BgpIpv6AddressCfg),
});

constexpr Record Ipv4GatewayList({
    {"ip-address", Text},
    {"priority-cost", Int},
    {"uuid", Text, Unread},
});

constexpr Record Ipv6GatewayList({
    {"ipv6-address", Text},
    {"priority-cost", Int},
    {"uuid", Text, Unread},
});

// Entries of both lists carry an Unread uuid, which the BGP and route entries do not have.
constexpr Record Gateway({
    ListOf("ipv4-gateway-list", Ipv4GatewayList),
    ListOf("ipv6-gateway-list", Ipv6GatewayList),
});

// The tracked routes, BGP neighbours and gateways have no member of the
// appliance's record; like the other tracking options they go out only
// when the configuration gives them.
constexpr Record TrackingOptions({
    ListOf("vlan-cfg", VlanCfg, WhenSet),
    {"uuid", Text, Unread},
    ListOf("interface", Interface, WhenSet),
    ListOf("trunk-cfg", TrunkCfg, WhenSet),
    BlockOf("route", Route, Extra | WhenSet),
    BlockOf("bgp", Bgp, Extra | WhenSet),
    BlockOf("gateway", Gateway, Extra | WhenSet),
});

// The tracking-options block has no WhenSet mark of its own; its lists and blocks carry the mark
// one level down. The priority is unmarked too, whereas the policy template is left out unless
// configured.
constexpr Record BladeParameters({
    {"priority", Int},
    {"fail-over-policy-template", Text, WhenSet},
    {"uuid", Text, Unread},
    BlockOf("tracking-options", TrackingOptions),
});

// Both members are WhenSet, so setting just the threshold sends no "disable" beside it.
constexpr Record PreemptMode({
    {"threshold", Int, WhenSet},
    {"disable", Int, WhenSet},
});

// This has the same interface members as Ipv6AddressCfg, but the address is named
// "ipv6-address-partition", so the two records cannot stand in for each other.
constexpr Record Ipv6AddressPartCfg({
    {"ethernet", Int},
    {"ipv6-address-partition", Text},
    {"ve", Int},
    {"trunk", Int},
});

constexpr Record IPAddressCfg({{"ip-address", Text}});

constexpr Record IPAddressPartCfg({{"ip-address-partition", Text}});

constexpr Record Ipv6AddressCfg({
    {"ipv6-address", Text},
    {"ethernet", Int},
    {"ve", Int},
    {"trunk", Int},
});

// Only the plain IPv4 list lacks WhenSet; the IPv6 list and both partition lists are left out
// unless the configuration gives them.
constexpr Record FloatingIP({
    ListOf("ipv6-address-part-cfg", Ipv6AddressPartCfg, WhenSet),
    ListOf("ip-address-cfg", IPAddressCfg),
    ListOf("ip-address-part-cfg", IPAddressPartCfg, WhenSet),
    ListOf("ipv6-address-cfg", Ipv6AddressCfg, WhenSet),
});

constexpr Record Follow({{"vrid-lead", Text, WhenSet}});

// Beyond the number, the floating IPv4 addresses and the priority, every
// member goes out only when the configuration sets it.
constexpr Record Vrid({
    BlockOf("blade-parameters", BladeParameters),
    {"uuid", Text, Unread},
    {"vrid-val", Int, Key},
    {"user-tag", Text, WhenSet},
    BlockOf("preempt-mode", PreemptMode),
    BlockOf("floating-ip", FloatingIP),
    BlockOf("follow", Follow),
});

constexpr Record VridInstance({BlockOf("vrid", Vrid)});

// Virtual router 5 is posted to quenra/vrid and then addressed at quenra/vrid/5. The beforePut
// hook ignores the record it is given and returns a fixed log line.
constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "quenra/vrid", .item = "quenra/vrid/{vrid_val}"},
                               .envelope = &VridInstance,
                               .name = "VrrpVrid",
                               .lines = {
                                   .beforePut = [](const Rec&) { return std::string("[INFO] Inside putVrrpVrid"); },
                               }};

}  // namespace

namespace objects {

// The key has to match both the {vrid_val} placeholder of the item URL and the "vrid-val" member
// marked Key, with the hyphen written as an underscore. The update line prints this key, the
// fetching and delete lines print the identifier, and the create, read and not-found lines are
// fixed text.
extern constexpr Object vrrp_vrid = checked({
    .type = "qbrevand_vrrp_vrid",
    .role = Role::Keyed,
    .key = {"vrid_val"},
    .client = &kClient,
    .trace =
        {
            .create = {"[INFO] Creating vrrp vrid (Inside resourceVrrpVridCreate)"},
            .read = {"[INFO] Reading vrrp vrid (Inside resourceVrrpVridRead)"},
            .fetching = direct("[INFO] Fetching vrrp vrid", Arg::Id),
            .notFound = {"[INFO] No vrrp vrid found"},
            .update = direct("[INFO] Modifying vrrp vrid   (Inside resourceVrrpVridUpdate ", Arg::Key),
            .del = direct("[INFO] Deleting vrrp vrid (Inside resourceVrrpVridDelete) ", Arg::Id),
        },
    .createBeforeHostCheck = true,
    .deleteFailure =
        {
            .subject = "vrrp vrid",
            .sharedLog = true,
        },
});

}  // namespace objects
}  // namespace qbrevand
