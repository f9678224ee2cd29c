// The client-side SSH template: record and client operations (log-only style).
#include "qbrevand_client/ssl_app/slb_template_client_ssh.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes a named template that carries key material, wraps it under "client-ssh" and binds it
// to a client. The Sensitive flag sets "encrypted" and "passphrase" apart from plain text fields,
// so keep it when editing this table.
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

}  // namespace

// The log lines derive from this name: PostTemplateClientSsh and GetTemplateClientSsh.
constexpr ObjectClient SlbTemplateClientSshClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/client-ssh", .item = "slb/template/client-ssh/{name}"},
    .envelope = &ClientSSH,
    .name = "TemplateClientSsh"};

}  // namespace qbrevand_client
