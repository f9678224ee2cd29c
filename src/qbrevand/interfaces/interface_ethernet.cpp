// qbrevand_interface_ethernet: an Ethernet port, keyed by its number.
#include "qbrevand_client/interfaces/interface_ethernet.h"
#include "qbrevand/engine.h"
#include "qbrevand/interfaces/interface_trace.h"

namespace qbrevand {
namespace {

constexpr Object kInterfaceEthernet{
    .type = "qbrevand_interface_ethernet",
    .role = Role::Keyed,
    .key = {"ifnum"},
    .client = &qbrevand_client::InterfaceEthernetClient,
    .trace = interfaceTrace("InterfaceEthernet", "resourceInterfaceEthernet"),
    .deleteFailure = {.sharedLog = true},
};

}  // namespace

const Object& resourceInterfaceEthernet() { return kInterfaceEthernet; }

}  // namespace qbrevand
