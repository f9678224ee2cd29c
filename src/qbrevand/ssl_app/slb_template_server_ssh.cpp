// qbrevand_slb_template_server_ssh: a server-side SSH template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_server_ssh.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateServerSSH{
    .type = "qbrevand_slb_template_server_ssh",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateServerSSHClient,
    .trace = stemTrace("SlbTemplateServerSSH", "resourceSlbTemplateServerSSH"),
};

}  // namespace

const Object& resourceSlbTemplateServerSSH() { return kSlbTemplateServerSSH; }

}  // namespace qbrevand
