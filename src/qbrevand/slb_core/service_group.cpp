// qbrevand_service_group: a service group, keyed by its name.
#include "qbrevand_client/slb_core/service_group.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

// Plain "followed by" joins a value to its text with one blank, also after a
// text that already ends in blanks; only the Fetching line joins directly.
constexpr Object kServiceGroup{
    .type = "qbrevand_service_group",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::ServiceGroupClient,
    .trace =
        {
            .create = item("[INFO] Creating service group   (Inside resourceServiceGroupCreate    ", Arg::Key),
            .createConverted = item("[INFO] received formatted data from method data to sg --", Arg::RecNameUuid),
            .read = {"[INFO] Reading service group (Inside resourceServiceGroupRead)"},
            .fetching = direct("[INFO] Fetching service group Read", Arg::Id),
            .notFound = item("[INFO] No service group found ", Arg::Id),
            .update = item("[INFO] Modifying service group   (Inside resourceServiceGroupUpdate    ", Arg::Key),
            .updateConverted = item("[INFO] received formatted data from method data to sg --", Arg::RecName),
            .del = item("[INFO] Deleting service group (Inside resourceServiceGroupDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "service group"},
};

}  // namespace

const Object& resourceServiceGroup() { return kServiceGroup; }

}  // namespace qbrevand
