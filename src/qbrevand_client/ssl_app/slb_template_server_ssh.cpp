// The server-side SSH template: record and client operations (log-only style).
#include "qbrevand_client/ssl_app/slb_template_server_ssh.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes a named template with a sampling list and a forward-proxy switch, wraps it under
// "server-ssh" and binds it to a client. Unlike the client-side template, it has no passphrase or
// host key fields.
constexpr Record ServerSSHInstance({
    ListOf("sampling-enable", SamplingEnable),
    {"forward-proxy-enable", Int},
    {"name", Text, Key},
    {"user-tag", Text},
    {"uuid", Text, Unread},
});

constexpr Record ServerSSH({BlockOf("server-ssh", ServerSSHInstance)});

}  // namespace

// An entry named "s1" is reached at slb/template/server-ssh/s1.
constexpr ObjectClient SlbTemplateServerSSHClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/server-ssh", .item = "slb/template/server-ssh/{name}"},
    .envelope = &ServerSSH,
    .name = "SlbTemplateServerSSH"};

}  // namespace qbrevand_client
