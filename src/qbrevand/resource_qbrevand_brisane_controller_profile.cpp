// qbrevand_brisane_controller_profile: the profile for a brisane controller, a
// settings object named by its user.
#include "qbrevand/engine.h"
#include "qbrevand_client/BrisaneControllerProfile.h"

namespace qbrevand {
namespace {

const Object kProfile{
    .type = "qbrevand_brisane_controller_profile",
    .kind = Kind::Settings,
    .key = "user_name",
    .client = &qbrevand_client::BrisaneControllerProfileClient,
    .trace =
        {
            .create = {"[INFO] Creating Profile (Inside resourceProfileCreate)"},
            .read = {"[INFO] Reading Profile (Inside resourceProfileRead)"},
            .notFound = direct("[INFO] No Profile found", Arg::Id),
        },
    .createBeforeHostCheck = true,
};

}  // namespace

tfkit::Resource resourceBrisaneControllerProfile() { return resource(kProfile); }

}  // namespace qbrevand
