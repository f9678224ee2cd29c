// qbrevand_slb_template_client_ssh: a client-side SSH template, keyed by its name.
#include "qbrevand/engine.h"
#include "qbrevand/template_trace.h"
#include "qbrevand_client/SlbTemplateClientSsh.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateClientSsh{
    .type = "qbrevand_slb_template_client_ssh",
    .kind = Kind::Keyed,
    .key = "name",
    .client = &qbrevand_client::SlbTemplateClientSshClient,
    .trace = stemTraceReceivedV("TemplateClientSsh"),
};

}  // namespace

const Object& resourceTemplateClientSsh() { return kSlbTemplateClientSsh; }

}  // namespace qbrevand
