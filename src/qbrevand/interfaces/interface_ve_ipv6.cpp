// qbrevand_interface_ve_ipv6: the IPv6 block of a VE interface, below the interface.
// Update sends the block again; destroying the resource leaves it on the appliance.
#include "qbrevand_client/interfaces/interface_ve_ipv6.h"
#include "qbrevand/engine.h"
#include "qbrevand/interfaces/interface_trace.h"

namespace qbrevand {
namespace {

constexpr Object kInterfaceVeIPv6{
    .type = "qbrevand_interface_ve_ipv6",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &qbrevand_client::InterfaceVeIPv6Client,
    .trace = sentOnCreateTrace("InterfaceVeIPv6", "resourceInterfaceVeIPv6"),
};

}  // namespace

const Object& resourceInterfaceVeIPv6() { return kInterfaceVeIPv6; }

}  // namespace qbrevand
