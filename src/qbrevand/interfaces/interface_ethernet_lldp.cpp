// qbrevand_interface_ethernet_lldp: the LLDP block of an Ethernet port, below the port.
// Update sends the block again; destroying the resource leaves it on the appliance.
#include "qbrevand_client/interfaces/interface_ethernet_lldp.h"
#include "qbrevand/engine.h"
#include "qbrevand/interfaces/interface_trace.h"

namespace qbrevand {
namespace {

constexpr Object kInterfaceEthernetLLDP{
    .type = "qbrevand_interface_ethernet_lldp",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &qbrevand_client::InterfaceEthernetLLDPClient,
    .trace = sentOnCreateTrace("InterfaceEthernetLLDP", "resourceInterfaceEthernetLLDP"),
};

}  // namespace

const Object& resourceInterfaceEthernetLLDP() { return kInterfaceEthernetLLDP; }

}  // namespace qbrevand
