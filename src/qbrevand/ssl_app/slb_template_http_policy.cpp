// qbrevand_slb_template_http_policy: an HTTP-policy template, keyed by its
// name. Its callbacks are named for "HttpPolicy" and write lines of their own
// rather than the other templates' (the Fetching line's "htpp" included);
// its converter is handed the name it has read, which changes nothing on the wire.
#include "qbrevand_client/ssl_app/slb_template_http_policy.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateHttpPolicy{
    .type = "qbrevand_slb_template_http_policy",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateHttpPolicyClient,
    .trace =
        {
            .create = direct("[INFO] Creating http policy (Inside resourceHttpPolicyCreate    ", Arg::Key),
            .read = {"[INFO] Reading http policy (Inside resourceHttpPolicyRead)"},
            .fetching = direct("[INFO] Fetching htpp policy Read", Arg::Id),
            .notFound = item("[INFO] No http policy found ", Arg::Id),
            .update = direct("[INFO] Modifying http policy (Inside resourceHttpPolicyUpdate    ", Arg::Key),
            .del = item("[INFO] Deleting http policy (Inside resourceHttpPolicyDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "http policy"},
};

}  // namespace

const Object& resourceSlbTemplateHttpPolicy() { return kSlbTemplateHttpPolicy; }

}  // namespace qbrevand
