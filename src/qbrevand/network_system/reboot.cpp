// qbrevand_reboot: makes the appliance reboot, once, on create.
#include "qbrevand_client/network_system/reboot.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kReboot = systemAction("qbrevand_reboot", qbrevand_client::RebootClient, "Reboot", "resourceReboot");

}  // namespace

const Object& resourceReboot() { return kReboot; }

}  // namespace qbrevand
