// The IPv4 block of a VE interface as an object of its own (log-only style).
// It is the interface's "ip" block but for its address entries, which carry
// an IPv4 address and netmask. `ifnum` names the interface in the URL only.
#include "qbrevand_client/InterfaceVeIP.h"

#include "qbrevand_client/InterfaceBlocks.h"

namespace qbrevand_client {
namespace {

const RecordType VeIPAddressList{{"ipv4-address", Text}, {"ipv4-netmask", Text}};

const RecordType VeIPInstance{
    {"ifnum", Int, SchemaOnly | Key},
    {"uuid", Text, Unread},
    {"generate-membership-query", Int},
    ListOf("address-list", VeIPAddressList),
    {"inside", Int},
    {"allow-promiscuous-vip", Int},
    ListOf("helper-address-list", EthernetHelperAddressList),
    {"max-resp-time", Int},
    {"query-interval", Int},
    {"outside", Int},
    {"client", Int},
    BlockOf("stateful-firewall", EthernetStatefulFirewallId),
    BlockOf("rip", EthernetRip),
    {"ttl-ignore", Int},
    BlockOf("router", EthernetRouter),
    {"dhcp", Int},
    {"server", Int},
    BlockOf("ospf", EthernetOspf),
    {"slb-partition-redirect", Int},
};

const RecordType VeIP{BlockOf("ip", VeIPInstance)};

}  // namespace

const ObjectClient InterfaceVeIPClient{
    .path = "interface/ve",
    .envelope = &VeIP,
    .name = "InterfaceVeIP",
    .block = "ip"};

}  // namespace qbrevand_client
