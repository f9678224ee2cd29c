// qbrevand_slb_template_connection_reuse: a connection-reuse template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes a connection-reuse template as constant data that passes from record to envelope to
// client to exported object. The tuning settings are plain numbers, and "uuid" is marked Unread,
// so it is not sent even when configured.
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

// A template named pool1 is posted to the collection path with its name in the body, and later
// addressed as slb/template/connection-reuse/pool1.
constexpr ObjectClient kClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/connection-reuse", .item = "slb/template/connection-reuse/{name}"},
    .envelope = &Connection_Reuse,
    .name = "TemplateConnectionReuse"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_connection_reuse = checked({
    .type = "qbrevand_slb_template_connection_reuse",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("TemplateConnectionReuse", "resourceTemplateConnectionReuse"),
});

}  // namespace objects
}  // namespace qbrevand
