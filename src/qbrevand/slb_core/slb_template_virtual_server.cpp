// qbrevand_slb_template_virtual_server: a virtual-server template, keyed by its name.
#include "qbrevand_client/slb_core/slb_template_virtual_server.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateVirtualServer{
    .type = "qbrevand_slb_template_virtual_server",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateVirtualServerClient,
    .trace = stemTrace("SlbTemplateVirtualServer", "resourceSlbTemplateVirtualServer"),
};

}  // namespace

const Object& resourceSlbTemplateVirtualServer() { return kSlbTemplateVirtualServer; }

}  // namespace qbrevand
