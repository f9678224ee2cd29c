// An Ethernet port: record and client operations (log-only style).
#include "qbrevand_client/interfaces/interface_ethernet.h"

#include "qbrevand_client/interfaces/interface_blocks.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes an Ethernet port as a constant table of typed fields and nested blocks, wraps it under
// "ethernet", and hands that envelope with the port's URLs to an object client. Many of the blocks
// also serve the VE interface, whose record lists them in another order, so changing a shared
// block changes both.
constexpr Record InterfaceEthernetInstance({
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
});

}  // namespace

// The header's earlier extern declaration gives InterfaceEthernet external linkage; without it,
// constexpr would keep the name local to this file.
constexpr Record InterfaceEthernetTable({BlockOf("ethernet", InterfaceEthernetInstance)});
constexpr RecordType InterfaceEthernet = InterfaceEthernetTable;

// Creation posts to the collection, while the item URL takes the port number from {ifnum}, spelled
// like the record's Key field: ifnum 3 gives interface/ethernet/3.
constexpr ObjectClient InterfaceEthernetClient{
    .urls = {.post = "interface/ethernet", .item = "interface/ethernet/{ifnum}"},
    .envelope = &InterfaceEthernet,
    .name = "InterfaceEthernet"};

}  // namespace qbrevand_client
