// qbrevand_interface_ve_bfd: the BFD block of a VE interface, below the interface.
// Update sends the block again; destroying the resource leaves it on the appliance.
#include "qbrevand_client/interfaces/interface_ve_bfd.h"
#include "qbrevand/engine.h"
#include "qbrevand/interfaces/interface_trace.h"

namespace qbrevand {
namespace {

constexpr Object kInterfaceVeBFD{
    .type = "qbrevand_interface_ve_bfd",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &qbrevand_client::InterfaceVeBFDClient,
    .trace = sentOnCreateTrace("InterfaceVeBFD", "resourceInterfaceVeBFD"),
};

}  // namespace

const Object& resourceInterfaceVeBFD() { return kInterfaceVeBFD; }

}  // namespace qbrevand
