// qbrevand_interface_ve_ip: the IPv4 block of a VE interface, below the interface.
// Update sends the block again; destroying the resource leaves it on the appliance.
#include "qbrevand_client/interfaces/interface_ve_ip.h"
#include "qbrevand/engine.h"
#include "qbrevand/interfaces/interface_trace.h"

namespace qbrevand {
namespace {

constexpr Object kInterfaceVeIP{
    .type = "qbrevand_interface_ve_ip",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &qbrevand_client::InterfaceVeIPClient,
    .trace = sentOnCreateTrace("InterfaceVeIP", "resourceInterfaceVeIP"),
};

}  // namespace

const Object& resourceInterfaceVeIP() { return kInterfaceVeIP; }

}  // namespace qbrevand
