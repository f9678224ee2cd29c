// qbrevand_slb_template_server_ssl: a server-side SSL template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_server_ssl.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateServerSSL{
    .type = "qbrevand_slb_template_server_ssl",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateServerSSLClient,
    .trace = stemTrace("SlbTemplateServerSSL", "resourceSlbTemplateServerSSL"),
};

}  // namespace

const Object& resourceSlbTemplateServerSSL() { return kSlbTemplateServerSSL; }

}  // namespace qbrevand
