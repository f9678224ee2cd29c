// qbrevand_interface_ethernet_ipv6: the IPv6 block of an Ethernet port, below the port.
// Update sends the block again; destroying the resource leaves it on the appliance.
//
// The IPv6 block of an Ethernet port as an object of its own (log-only
// style), in the Ethernet form. `ifnum` names the port in the URL only.
#include "qbrevand/interfaces/interface_blocks.h"
#include "qbrevand/interfaces/interface_trace.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record EthernetIPv6({BlockOf("ipv6", EthernetIPv6Instance)});

constexpr ObjectClient kClient{
    .urls = {.post = "interface/ethernet/{ifnum}/ipv6", .read = "interface/ethernet/{ifnum}/ipv6"},
    .envelope = &EthernetIPv6,
    .name = "InterfaceEthernetIPv6"};

}  // namespace

namespace objects {

extern constexpr Object interface_ethernet_ipv6 = checked({
    .type = "qbrevand_interface_ethernet_ipv6",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &kClient,
    .trace = sentOnCreateTrace("InterfaceEthernetIPv6", "resourceInterfaceEthernetIPv6"),
});

}  // namespace objects
}  // namespace qbrevand
