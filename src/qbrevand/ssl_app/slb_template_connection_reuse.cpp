// qbrevand_slb_template_connection_reuse: a connection-reuse template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_connection_reuse.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateConnectionReuse{
    .type = "qbrevand_slb_template_connection_reuse",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateConnectionReuseClient,
    .trace = stemTrace("TemplateConnectionReuse", "resourceTemplateConnectionReuse"),
};

}  // namespace

const Object& resourceTemplateConnectionReuse() { return kSlbTemplateConnectionReuse; }

}  // namespace qbrevand
