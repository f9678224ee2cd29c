// An Ethernet port: record and client operations (log-only style).
#include "qbrevand_client/InterfaceEthernet.h"

#include "qbrevand_client/InterfaceBlocks.h"
#include "qbrevand_client/SamplingEnable.h"

namespace qbrevand_client {
namespace {

// The VE interface's IPv4 object lists these same fields except "cache-spoofing-port", and has its
// own address entries, so a field added here does not reach that object. The IPv6 record below
// reuses several of these block names ("rip", "router", "ospf", "stateful-firewall") with
// different record types, so the two sets are not interchangeable even though the names match.
const RecordType EthernetIP{
    {"uuid", Text, Unread},
    ListOf("address-list", EthernetAddressList),
    {"generate-membership-query", Int},
    {"cache-spoofing-port", Int},
    {"inside", Int},
    {"allow-promiscuous-vip", Int},
    {"client", Int},
    {"max-resp-time", Int},
    {"query-interval", Int},
    {"outside", Int},
    ListOf("helper-address-list", EthernetHelperAddressList),
    BlockOf("stateful-firewall", EthernetStatefulFirewallId),
    BlockOf("rip", EthernetRip),
    {"ttl-ignore", Int},
    BlockOf("router", EthernetRouter),
    {"dhcp", Int},
    {"server", Int},
    BlockOf("ospf", EthernetOspf),
    {"slb-partition-redirect", Int},
};

// Its access-list binding sits in a block of its own, unlike the VE form's.
const RecordType EthernetIpv6{
    {"uuid", Text, Unread},
    ListOf("address-list", EthernetAddressList),
    {"inside", Int},
    {"ipv6-enable", Int},
    BlockOf("rip", EthernetRip2),
    {"outside", Int},
    BlockOf("stateful-firewall", EthernetStatefulFirewall),
    {"ttl-ignore", Int},
    BlockOf("router", EthernetRouter2),
    BlockOf("access-list-cfg", EthernetAccessListCfg),
    BlockOf("ospf", EthernetOspf3),
    BlockOf("router-adver", EthernetRouterAdver),
};

// "ifnum" is flagged Key without SchemaOnly, unlike in the LLDP object, where the port number
// belongs to the URL alone. The "lldp" block here is EthernetLldp, a separate definition from the
// record behind that object, so a change to one has to be repeated in the other.
const RecordType InterfaceEthernetInstance{
    {"fec-forced-on", Int},
    {"trap-source", Int},
    BlockOf("ip", EthernetIP),
    BlockOf("ddos", EthernetDdos),
    {"l3-vlan-fwd-disable", Int},
    BlockOf("access-list", EthernetAccessList),
    {"speed", Text},
    {"speed-forced-40g", Int},
    BlockOf("lldp", EthernetLldp),
    {"uuid", Text, Unread},
    BlockOf("bfd", EthernetBfd),
    {"media-type-copper", Int},
    {"ifnum", Int, Key},
    {"remove-vlan-tag", Int},
    ListOf("monitor-list", EthernetMonitorList),
    {"cpu-process", Int},
    {"auto-neg-enable", Int},
    BlockOf("map", EthernetMap),
    {"traffic-distribution-mode", Text},
    ListOf("trunk-group-list", EthernetTrunkGroupList),
    BlockOf("nptv6", EthernetNptv6),
    {"cpu-process-dir", Text},
    BlockOf("isis", EthernetIsis2),
    {"name", Text},
    {"duplexity", Text},
    BlockOf("icmpv6-rate-limit", EthernetIcmpv6RateLimit),
    {"user-tag", Text},
    {"mtu", Int},
    BlockOf("ipv6", EthernetIpv6),
    ListOf("sampling-enable", SamplingEnable),
    {"load-interval", Int},
    BlockOf("lw-4o6", EthernetLw4O6),
    {"action", Text},
    {"fec-forced-off", Int},
    BlockOf("icmp-rate-limit", EthernetIcmpRateLimit),
    {"flow-control", Int},
};

}  // namespace

// Wraps the port under its one outer name, so port 3 with an MTU of 1500 has the shape
// {"ethernet": {"ifnum": 3, "mtu": 1500}}.
const RecordType InterfaceEthernet{BlockOf("ethernet", InterfaceEthernetInstance)};

// The LLDP client uses this same path and adds a block name to reach one part of the port; with no
// block set, this client works on the port as a whole. It keeps only the envelope's address, so
// the envelope has to be an object of static lifetime.
const ObjectClient InterfaceEthernetClient{
    .path = "interface/ethernet",
    .envelope = &InterfaceEthernet,
    .name = "InterfaceEthernet"};

}  // namespace qbrevand_client
