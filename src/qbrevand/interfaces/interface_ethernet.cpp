// qbrevand_interface_ethernet: an Ethernet port, keyed by its number.
#include "qbrevand/interfaces/interface_blocks.h"
#include "qbrevand/interfaces/interface_trace.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes an Ethernet port's whole record and binds it to the port's URLs. Its blocks,
// "sampling-enable" aside, come from the shared interface tables; the port's own scalars and its
// key are added here. The record is wrapped in an "ethernet" envelope with two users: this
// object's client, and the interface list, which masks secrets with it. The object at the end
// joins the client to its trace lines.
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

// Local to this file. InterfaceEthernet, which the shared header declares, is initialized from it
// below and is what other files can name.
constexpr Record InterfaceEthernetTable({BlockOf("ethernet", InterfaceEthernetInstance)});

// Port 3 is created at interface/ethernet and addressed at interface/ethernet/3. The envelope is
// defined further down; the header's declaration is enough here, as only its address is taken.
constexpr ObjectClient kClient{.urls = {.post = "interface/ethernet", .item = "interface/ethernet/{ifnum}"},
                               .envelope = &InterfaceEthernet,
                               .name = "InterfaceEthernet"};

}  // namespace

}  // namespace qbrevand

// The port's envelope, which the interface list's client also reads.
extern constexpr qbrevand_client::RecordType qbrevand_client::InterfaceEthernet = qbrevand::InterfaceEthernetTable;

namespace qbrevand {
namespace objects {

// The key named here is also the member flagged Key in the record and the slot in the item URL, so
// a rename has to touch all three.
extern constexpr Object interface_ethernet = checked({
    .type = "qbrevand_interface_ethernet",
    .role = Role::Keyed,
    .key = {"ifnum"},
    .client = &kClient,
    .trace = interfaceTrace("InterfaceEthernet", "resourceInterfaceEthernet"),
    .deleteFailure = {.sharedLog = true},
});

}  // namespace objects
}  // namespace qbrevand
