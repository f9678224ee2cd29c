// qbrevand_interface_ethernet_ipv6: the IPv6 block of an Ethernet port, below the port.
// Update sends the block again; destroying the resource leaves it on the appliance.
#include "qbrevand_client/interfaces/interface_ethernet_ipv6.h"
#include "qbrevand/engine.h"
#include "qbrevand/interfaces/interface_trace.h"

namespace qbrevand {
namespace {

constexpr Object kInterfaceEthernetIPv6{
    .type = "qbrevand_interface_ethernet_ipv6",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &qbrevand_client::InterfaceEthernetIPv6Client,
    .trace = sentOnCreateTrace("InterfaceEthernetIPv6", "resourceInterfaceEthernetIPv6"),
};

}  // namespace

const Object& resourceInterfaceEthernetIPv6() { return kInterfaceEthernetIPv6; }

}  // namespace qbrevand
