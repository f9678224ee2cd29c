// The connection-reuse template: record and client operations (log-only style).
#include "qbrevand_client/ssl_app/slb_template_connection_reuse.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes a named template of integer connection settings, wraps it under "connection-reuse" and
// binds it to a client. "name" identifies the entry, and "uuid" is Unread, so it is not sent.
constexpr Record ConnectionReuseInstance({
    {"preopen", Int},
    {"uuid", Text, Unread},
    {"keep-alive-conn", Int},
    {"user-tag", Text},
    {"limit-per-server", Int},
    {"timeout", Int},
    {"num-conn-per-port", Int},
    {"name", Text, Key},
});

constexpr Record Connection_Reuse({BlockOf("connection-reuse", ConnectionReuseInstance)});

}  // namespace

// The name has no "Slb" prefix, unlike the constant, so the log lines read
// PostTemplateConnectionReuse and GetTemplateConnectionReuse.
constexpr ObjectClient SlbTemplateConnectionReuseClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/connection-reuse", .item = "slb/template/connection-reuse/{name}"},
    .envelope = &Connection_Reuse,
    .name = "TemplateConnectionReuse"};

}  // namespace qbrevand_client
