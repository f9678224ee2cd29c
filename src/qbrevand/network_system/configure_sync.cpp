// qbrevand_configure_sync: makes the appliance synchronise its configuration, once, on create.
#include "qbrevand_client/network_system/configure_sync.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kConfigureSync = systemAction("qbrevand_configure_sync", qbrevand_client::ConfigureSyncClient,
                                               "ConfigureSync", "resourceConfigureSync");

}  // namespace

const Object& resourceConfigureSync() { return kConfigureSync; }

}  // namespace qbrevand
