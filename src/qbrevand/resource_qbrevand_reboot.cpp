// qbrevand_reboot: makes the appliance reboot, once, on create.
#include "qbrevand/engine.h"
#include "qbrevand_client/Reboot.h"

namespace qbrevand {
namespace {

// sendOnce and Missing::Keep guard the same thing from two sides: a body sent again, or an entry
// dropped from state and then created again, would each reboot the appliance another time.
const Object kReboot{
    .type = "qbrevand_reboot",
    .kind = Kind::Settings,
    .client = &qbrevand_client::RebootClient,
    .trace =
        {
            .create = {"[INFO] Creating Reboot (Inside resourceRebootCreate)"},
            .read = {"[INFO] Reading Reboot (Inside resourceRebootRead)"},
            .notFound = {"[INFO] No Reboot found"},
        },
    .createBeforeHostCheck = true,
    .missing = Missing::Keep,
    .sendOnce = true,
    .failedCreateLeavesNothing = true,
    .idAfterPost = true,
};

}  // namespace

// Builds a new resource by value; the constant descriptor is shared between calls.
tfkit::Resource resourceReboot() { return resource(kReboot); }

}  // namespace qbrevand
