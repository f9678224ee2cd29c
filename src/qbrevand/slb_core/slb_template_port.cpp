// qbrevand_slb_template_port: a port template, keyed by its name.
#include "qbrevand_client/slb_core/slb_template_port.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kTemplatePort{
    .type = "qbrevand_slb_template_port",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplatePortClient,
    .trace = stemTrace("TemplatePort", "resourceTemplatePort"),
};

}  // namespace

const Object& resourceTemplatePort() { return kTemplatePort; }

}  // namespace qbrevand
