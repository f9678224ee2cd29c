// qbrevand_slb_template_reqmod_icap: an ICAP request-modification template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_reqmod_icap.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateReqmodIcap{
    .type = "qbrevand_slb_template_reqmod_icap",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateReqmodIcapClient,
    .trace = stemTrace("SlbTemplateReqmodIcap", "resourceSlbTemplateReqmodIcap"),
};

}  // namespace

const Object& resourceSlbTemplateReqmodIcap() { return kSlbTemplateReqmodIcap; }

}  // namespace qbrevand
