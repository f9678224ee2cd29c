// qbrevand_interface_ve: a VE interface, keyed by its number.
//
// It carries the Ethernet port's blocks but none of the port's own fields and
// blocks, and orders its top level and its "ip" block its own way.
#include "qbrevand/interfaces/interface_blocks.h"
#include "qbrevand/interfaces/interface_trace.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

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

constexpr ObjectClient kClient{
    .urls = {.post = "interface/ve", .item = "interface/ve/{ifnum}"}, .envelope = &InterfaceVE, .name = "InterfaceVE"};

}  // namespace

namespace objects {

extern constexpr Object interface_ve = checked({
    .type = "qbrevand_interface_ve",
    .role = Role::Keyed,
    .key = {"ifnum"},
    .client = &kClient,
    .trace = interfaceTrace("InterfaceVE", "resourceInterfaceVE"),
    .deleteFailure = {.sharedLog = true},
});

}  // namespace objects
}  // namespace qbrevand
