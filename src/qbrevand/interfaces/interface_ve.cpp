// qbrevand_interface_ve: a VE interface, keyed by its number.
#include "qbrevand_client/interfaces/interface_ve.h"
#include "qbrevand/engine.h"
#include "qbrevand/interfaces/interface_trace.h"

namespace qbrevand {
namespace {

constexpr Object kInterfaceVE{
    .type = "qbrevand_interface_ve",
    .role = Role::Keyed,
    .key = {"ifnum"},
    .client = &qbrevand_client::InterfaceVEClient,
    .trace = interfaceTrace("InterfaceVE", "resourceInterfaceVE"),
    .deleteFailure = {.sharedLog = true},
};

}  // namespace

const Object& resourceInterfaceVE() { return kInterfaceVE; }

}  // namespace qbrevand
