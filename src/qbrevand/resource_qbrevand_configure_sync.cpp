// qbrevand_configure_sync: makes the appliance synchronise its configuration, once, on create.
#include "qbrevand/engine.h"
#include "qbrevand_client/ConfigureSync.h"

namespace qbrevand {
namespace {

// Missing::Keep matters for an action like this: if a read that gets nothing back dropped the
// entry from state, the next apply would create it again and so repeat the synchronisation.
const Object kConfigureSync{
    .type = "qbrevand_configure_sync",
    .kind = Kind::Settings,
    .client = &qbrevand_client::ConfigureSyncClient,
    .trace =
        {
            .create = {"[INFO] Creating ConfigureSync (Inside resourceConfigureSyncCreate)"},
            .read = {"[INFO] Reading ConfigureSync (Inside resourceConfigureSyncRead)"},
            .notFound = {"[INFO] No ConfigureSync found"},
        },
    .createBeforeHostCheck = true,
    .missing = Missing::Keep,
    .sendOnce = true,
    .failedCreateLeavesNothing = true,
    .idAfterPost = true,
};

}  // namespace

// The descriptor has static storage, so it outlives the resource built from it.
tfkit::Resource resourceConfigureSync() { return resource(kConfigureSync); }

}  // namespace qbrevand
