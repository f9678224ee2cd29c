// qbrevand_slb_template_kvte: a kvte template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_kvte.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateKVTE{
    .type = "qbrevand_slb_template_kvte",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateKVTEClient,
    .trace = stemTrace("TemplateKVTE", "resourceTemplateKVTE"),
};

}  // namespace

const Object& resourceTemplateKVTE() { return kSlbTemplateKVTE; }

}  // namespace qbrevand
