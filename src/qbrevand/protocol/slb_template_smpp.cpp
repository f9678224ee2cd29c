// qbrevand_slb_template_smpp: an SMPP template, keyed by its name.
#include "qbrevand_client/protocol/slb_template_smpp.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateSmpp{
    .type = "qbrevand_slb_template_smpp",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateSmppClient,
    .trace =
        {
            .create = direct("[INFO] Creating smpp (Inside resourceSmppCreate    ", Arg::Key),
            .read = {"[INFO] Reading smpp (Inside resourceSmppRead)"},
            .fetching = direct("[INFO] Fetching smppp Read", Arg::Id),
            .notFound = direct("[INFO] No smpp found ", Arg::Id),
            .update = direct("[INFO] Modifying smpp (Inside resourceSmppUpdate    ", Arg::Key),
            .del = direct("[INFO] Deleting smpp (Inside resourceSmppDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "smpp"},
};

}  // namespace

const Object& resourceSlbTemplateSmpp() { return kSlbTemplateSmpp; }

}  // namespace qbrevand
