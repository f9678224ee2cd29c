// qbrevand_slb_template_dblb: a database load-balancing template, keyed by its name.
#include "qbrevand_client/protocol/slb_template_dblb.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateDBLB{
    .type = "qbrevand_slb_template_dblb",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateDBLBClient,
    .trace = stemTrace("TemplateDBLB", "resourceTemplateDBLB", Join::Direct, Join::Direct),
};

}  // namespace

const Object& resourceTemplateDBLB() { return kSlbTemplateDBLB; }

}  // namespace qbrevand
