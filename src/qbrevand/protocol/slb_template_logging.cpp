// qbrevand_slb_template_logging: a logging template, keyed by its name.
#include "qbrevand_client/protocol/slb_template_logging.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateLogging{
    .type = "qbrevand_slb_template_logging",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateLoggingClient,
    .trace =
        {
            .create = direct("[INFO] Creating Logging (Inside resourceLoggingCreate    ", Arg::Key),
            .read = {"[INFO] Reading Logging (Inside resourcLoggingRead)"},
            .fetching = direct("[INFO] Fetching Logging Read", Arg::Id),
            .notFound = item("[INFO] No Logging found ", Arg::Id),
            .update = direct("[INFO] Modifying Logging (Inside resourceLoggingUpdate    ", Arg::Key),
            .del = item("[INFO] Deleting Logging (Inside resourceLoggingDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "Logging"},
};

}  // namespace

const Object& resourceSlbTemplateLogging() { return kSlbTemplateLogging; }

}  // namespace qbrevand
