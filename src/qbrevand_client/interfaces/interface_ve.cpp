// A VE interface: record and client operations (log-only style). It carries
// the Ethernet port's blocks but none of the port's own fields and blocks,
// and orders its top level and its "ip" block its own way.
#include "qbrevand_client/interfaces/interface_ve.h"

#include "qbrevand_client/interfaces/interface_blocks.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

constexpr Record InterfaceVEInstance({
    BlockOf("map", EthernetMap),
    BlockOf("nptv6", EthernetNptv6),
    BlockOf("isis", EthernetIsis2),
    {"name", Text},
    {"trap-source", Int},
    BlockOf("bfd", EthernetBfd),
    BlockOf("ip", VeIP1),
    BlockOf("icmpv6-rate-limit", EthernetIcmpv6RateLimit),
    {"user-tag", Text},
    {"mtu", Int},
    {"action", Text},
    {"ifnum", Int, Key},
    ListOf("sampling-enable", SamplingEnable),
    BlockOf("lw-4o6", EthernetLw4O6),
    BlockOf("ipv6", VeIpv61),
    BlockOf("access-list", EthernetAccessList),
    {"l3-vlan-fwd-disable", Int},
    BlockOf("icmp-rate-limit", EthernetIcmpRateLimit),
    BlockOf("ddos", EthernetDdos),
    {"uuid", Text, Unread},
});

constexpr Record InterfaceVE({BlockOf("ve", InterfaceVEInstance)});

}  // namespace

constexpr ObjectClient InterfaceVEClient{
    .urls = {.post = "interface/ve", .item = "interface/ve/{ifnum}"}, .envelope = &InterfaceVE, .name = "InterfaceVE"};

}  // namespace qbrevand_client
