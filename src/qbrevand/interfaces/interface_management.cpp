// qbrevand_interface_management: the appliance's one management interface,
// a settings object. Update sends the settings again; destroying the
// resource leaves them on the appliance.
#include "qbrevand_client/interfaces/interface_management.h"
#include "qbrevand/engine.h"
#include "qbrevand/interfaces/interface_trace.h"

namespace qbrevand {
namespace {

constexpr Object kInterfaceManagement{
    .type = "qbrevand_interface_management",
    .role = Role::Settings,
    .client = &qbrevand_client::InterfaceManagementClient,
    .trace = sentOnCreateTrace("InterfaceManagement", "resourceInterfaceManagement"),
};

}  // namespace

const Object& resourceInterfaceManagement() { return kInterfaceManagement; }

}  // namespace qbrevand
