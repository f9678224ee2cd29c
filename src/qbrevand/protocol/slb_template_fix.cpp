// qbrevand_slb_template_fix: a FIX template, keyed by its name.
#include "qbrevand_client/protocol/slb_template_fix.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateFix{
    .type = "qbrevand_slb_template_fix",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateFixClient,
    .trace = stemTrace("TemplateFix", "resourceTemplateFix", Join::Item, Join::Direct),
};

}  // namespace

const Object& resourceTemplateFix() { return kSlbTemplateFix; }

}  // namespace qbrevand
