// qbrevand_slb_template_http: an HTTP template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_http.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateHTTP{
    .type = "qbrevand_slb_template_http",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateHTTPClient,
    .trace = stemTrace("SlbTemplateHTTP", "resourceSlbTemplateHTTP"),
};

}  // namespace

const Object& resourceSlbTemplateHTTP() { return kSlbTemplateHTTP; }

}  // namespace qbrevand
