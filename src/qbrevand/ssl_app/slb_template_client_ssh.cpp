// qbrevand_slb_template_client_ssh: a client-side SSH template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_client_ssh.h"
#include "qbrevand/engine.h"
#include "qbrevand/ssl_app/template_trace.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateClientSsh{
    .type = "qbrevand_slb_template_client_ssh",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateClientSshClient,
    .trace = stemTraceReceivedV("TemplateClientSsh"),
};

}  // namespace

const Object& resourceTemplateClientSsh() { return kSlbTemplateClientSsh; }

}  // namespace qbrevand
