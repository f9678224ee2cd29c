// qbrevand_slb_template_virtual_port: a virtual-port template, keyed by its name.
#include "qbrevand_client/slb_core/slb_template_virtual_port.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateVirtualPort{
    .type = "qbrevand_slb_template_virtual_port",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateVirtualPortClient,
    .trace = stemTrace("SlbTemplateVirtualPort", "resourceSlbTemplateVirtualPort"),
};

}  // namespace

const Object& resourceSlbTemplateVirtualPort() { return kSlbTemplateVirtualPort; }

}  // namespace qbrevand
