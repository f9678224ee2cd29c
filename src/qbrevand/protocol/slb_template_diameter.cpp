// qbrevand_slb_template_diameter: a Diameter template, keyed by its name.
#include "qbrevand_client/protocol/slb_template_diameter.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateDiameter{
    .type = "qbrevand_slb_template_diameter",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateDiameterClient,
    .trace = stemTrace("SlbTemplateDiameter", "resourceSlbTemplateDiameter", Join::Direct, Join::Direct),
};

}  // namespace

const Object& resourceSlbTemplateDiameter() { return kSlbTemplateDiameter; }

}  // namespace qbrevand
