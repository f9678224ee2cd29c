// A VRRP virtual router, keyed by its number (echoing style).
#include "qbrevand_client/VrrpVrid.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The records below are defined from the innermost outwards, because each one names those it
// contains and objects in one file are initialised in order. A new nested record belongs above its
// first user.
const RecordType VlanCfg{
    {"vlan", Int},
    {"timeout", Int},
    {"priority-cost", Int},
};

const RecordType Interface{
    {"ethernet", Int},
    {"priority-cost", Int},
};

const RecordType TrunkCfg{
    {"priority-cost", Int},
    {"trunk", Int},
    {"per-port-pri", Int},
};

const RecordType IPDestinationCfg{
    {"ip-destination", Text},
    {"mask", Text},
    {"gateway", Text},
    {"protocol", Text},
    {"distance", Int},
    {"priority-cost", Int},
};

// Not a mirror of the IPv4 entry: it has no mask member, and its gateway key is gatewayv6.
const RecordType Ipv6DestinationCfg{
    {"ipv6-destination", Text},
    {"gatewayv6", Text},
    {"protocol", Text},
    {"distance", Int},
    {"priority-cost", Int},
};

const RecordType Route{
    ListOf("ip-destination-cfg", IPDestinationCfg),
    ListOf("ipv6-destination-cfg", Ipv6DestinationCfg),
};

const RecordType BgpIpv4AddressCfg{
    {"bgp-ipv4-address", Text},
    {"priority-cost", Int},
};

const RecordType BgpIpv6AddressCfg{
    {"bgp-ipv6-address", Text},
    {"priority-cost", Int},
};

const RecordType Bgp{
    ListOf("bgp-ipv4-address-cfg", BgpIpv4AddressCfg),
    ListOf("bgp-ipv6-address-cfg", BgpIpv6AddressCfg),
};

const RecordType Ipv4GatewayList{
    {"ip-address", Text},
    {"priority-cost", Int},
    {"uuid", Text, Unread},
};

const RecordType Ipv6GatewayList{
    {"ipv6-address", Text},
    {"priority-cost", Int},
    {"uuid", Text, Unread},
};

// Entries of both gateway lists carry an Unread uuid, which the route and BGP entries do not have.
const RecordType Gateway{
    ListOf("ipv4-gateway-list", Ipv4GatewayList),
    ListOf("ipv6-gateway-list", Ipv6GatewayList),
};

// The tracked routes, BGP neighbours and gateways have no member of the
// appliance's record; like the other tracking options they go out only
// when the configuration gives them.
const RecordType TrackingOptions{
    ListOf("vlan-cfg", VlanCfg, WhenSet),
    {"uuid", Text, Unread},
    ListOf("interface", Interface, WhenSet),
    ListOf("trunk-cfg", TrunkCfg, WhenSet),
    BlockOf("route", Route, Extra | WhenSet),
    BlockOf("bgp", Bgp, Extra | WhenSet),
    BlockOf("gateway", Gateway, Extra | WhenSet),
};

// The priority has no WhenSet mark, unlike the fail-over template. The tracking-options block has
// none either, but inside it everything except the Unread uuid is marked WhenSet.
const RecordType BladeParameters{
    {"priority", Int},
    {"fail-over-policy-template", Text, WhenSet},
    {"uuid", Text, Unread},
    BlockOf("tracking-options", TrackingOptions),
};

const RecordType PreemptMode{
    {"threshold", Int, WhenSet},
    {"disable", Int, WhenSet},
};

// Differs from Ipv6AddressCfg only in its address key, ipv6-address-partition, and in field order,
// so the two cannot share one record.
const RecordType Ipv6AddressPartCfg{
    {"ethernet", Int},
    {"ipv6-address-partition", Text},
    {"ve", Int},
    {"trunk", Int},
};

const RecordType IPAddressCfg{{"ip-address", Text}};

const RecordType IPAddressPartCfg{{"ip-address-partition", Text}};

const RecordType Ipv6AddressCfg{
    {"ipv6-address", Text},
    {"ethernet", Int},
    {"ve", Int},
    {"trunk", Int},
};

// Only ip-address-cfg lacks WhenSet here; the partition list and both IPv6 lists go out just when
// the configuration gives them.
const RecordType FloatingIP{
    ListOf("ipv6-address-part-cfg", Ipv6AddressPartCfg, WhenSet),
    ListOf("ip-address-cfg", IPAddressCfg),
    ListOf("ip-address-part-cfg", IPAddressPartCfg, WhenSet),
    ListOf("ipv6-address-cfg", Ipv6AddressCfg, WhenSet),
};

const RecordType Follow{{"vrid-lead", Text, WhenSet}};

// Beyond the number, the floating IPv4 addresses and the priority, every
// member goes out only when the configuration sets it.
const RecordType Vrid{
    BlockOf("blade-parameters", BladeParameters),
    {"uuid", Text, Unread},
    {"vrid-val", Int, Key},
    {"user-tag", Text, WhenSet},
    BlockOf("preempt-mode", PreemptMode),
    BlockOf("floating-ip", FloatingIP),
    BlockOf("follow", Follow),
};

// The outermost layer, with the single key "vrid". Virtual router 5 with priority 150 nests as
// {"vrid": {"vrid-val": 5, "blade-parameters": {"priority": 150}}}: the number sits directly under
// vrid, the priority one block deeper.
const RecordType VridInstance{BlockOf("vrid", Vrid)};

}  // namespace

// In echoing style call() does not log its own "[INFO] Inside" line, so beforePut supplies one for
// updates. The hook ignores the record it is given and returns fixed text, so no configuration
// value reaches the log through it.
const ObjectClient VrrpVridClient{
    .style = Style::Echoing,
    .path = "quenra/vrid",
    .envelope = &VridInstance,
    .name = "VrrpVrid",
    .beforePut = [](const Rec&) { return std::string("[INFO] Inside putVrrpVrid"); }};

}  // namespace qbrevand_client
