// qbrevand_slb_template_server: a server template, keyed by its name.
#include "qbrevand_client/slb_core/slb_template_server.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateServer{
    .type = "qbrevand_slb_template_server",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateServerClient,
    .trace = stemTrace("SlbTemplateServer", "resourceSlbTemplateServer"),
};

}  // namespace

const Object& resourceSlbTemplateServer() { return kSlbTemplateServer; }

}  // namespace qbrevand
