// qbrevand_slb_template_policy: a policy template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_policy.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplatePolicy{
    .type = "qbrevand_slb_template_policy",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplatePolicyClient,
    .trace = stemTrace("SlbTemplatePolicy", "resourceSlbTemplatePolicy"),
};

}  // namespace

const Object& resourceSlbTemplatePolicy() { return kSlbTemplatePolicy; }

}  // namespace qbrevand
