// qbrevand_interface_ethernet_bfd: the BFD block of an Ethernet port, below the port.
// Update sends the block again; destroying the resource leaves it on the appliance.
#include "qbrevand_client/interfaces/interface_ethernet_bfd.h"
#include "qbrevand/engine.h"
#include "qbrevand/interfaces/interface_trace.h"

namespace qbrevand {
namespace {

constexpr Object kInterfaceEthernetBFD{
    .type = "qbrevand_interface_ethernet_bfd",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &qbrevand_client::InterfaceEthernetBFDClient,
    .trace = sentOnCreateTrace("InterfaceEthernetBFD", "resourceInterfaceEthernetBFD"),
};

}  // namespace

const Object& resourceInterfaceEthernetBFD() { return kInterfaceEthernetBFD; }

}  // namespace qbrevand
