// qbrevand_slb_template_respmod_icap: an ICAP response-modification template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_respmod_icap.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateRespmodIcap{
    .type = "qbrevand_slb_template_respmod_icap",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateRespmodIcapClient,
    .trace = stemTrace("SlbTemplateRespmodIcap", "resourceSlbTemplateRespmodIcap"),
};

}  // namespace

const Object& resourceSlbTemplateRespmodIcap() { return kSlbTemplateRespmodIcap; }

}  // namespace qbrevand
