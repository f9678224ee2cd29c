// The kvte template: record and client operations (log-only style).
#include "qbrevand_client/ssl_app/slb_template_kvte.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes a small named template whose only settings are a text "type" and a user tag, wraps it
// under "kvte" and binds it to a client.
constexpr Record KvteInstance({
    {"type", Text},
    {"name", Text, Key},
    {"user-tag", Text},
    {"uuid", Text, Unread},
});

constexpr Record KVTE({BlockOf("kvte", KvteInstance)});

}  // namespace

// This name gives the log operations PostTemplateKVTE and GetTemplateKVTE.
constexpr ObjectClient SlbTemplateKVTEClient{.style = Style::LogOnly,
                                             .urls = {.post = "slb/template/kvte", .item = "slb/template/kvte/{name}"},
                                             .envelope = &KVTE,
                                             .name = "TemplateKVTE"};

}  // namespace qbrevand_client
