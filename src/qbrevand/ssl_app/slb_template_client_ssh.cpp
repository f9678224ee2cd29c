// qbrevand_slb_template_client_ssh: a client-side SSH template, keyed by its name.
#include "qbrevand/object.h"
#include "qbrevand/ssl_app/template_trace.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes a client-side SSH template as constant data: the instance record is nested in the
// "client-ssh" envelope, kClient joins that body to its two addresses, and the exported object
// ties the client to the key and the trace lines.
constexpr Record ClientSSHInstance({
    {"uuid", Text, Unread},
    {"encrypted", Text, Sensitive},
    {"user-tag", Text},
    {"forward-proxy-enable", Int},
    {"passphrase", Text, Sensitive},
    {"forward-proxy-hostkey", Text},
    {"name", Text, Key},
});

constexpr Record ClientSSH({BlockOf("client-ssh", ClientSSHInstance)});

// The POST path has no name in it, so a new template's name travels only in the body; a template
// named edge is then addressed as slb/template/client-ssh/edge.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/client-ssh", .item = "slb/template/client-ssh/{name}"},
                               .envelope = &ClientSSH,
                               .name = "TemplateClientSsh"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_client_ssh = checked({
    .type = "qbrevand_slb_template_client_ssh",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTraceReceivedV("TemplateClientSsh"),
});

}  // namespace objects
}  // namespace qbrevand
