// qbrevand_slb_template_client_ssl: a client-side SSL template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_client_ssl.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateClientSSL{
    .type = "qbrevand_slb_template_client_ssl",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateClientSSLClient,
    .trace = stemTrace("SlbTemplateClientSSL", "resourceSlbTemplateClientSSL"),
};

}  // namespace

const Object& resourceSlbTemplateClientSSL() { return kSlbTemplateClientSSL; }

}  // namespace qbrevand
