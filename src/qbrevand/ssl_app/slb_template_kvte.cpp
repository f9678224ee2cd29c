// qbrevand_slb_template_kvte: a kvte template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes a kvte template as a small record of texts, nested in the "kvte" envelope, which the
// client joins to its addresses and the exported object to its key and trace lines.
constexpr Record KvteInstance({
    {"type", Text},
    {"name", Text, Key},
    {"user-tag", Text},
    {"uuid", Text, Unread},
});

constexpr Record KVTE({BlockOf("kvte", KvteInstance)});

// A template named k1 is posted to slb/template/kvte and afterwards addressed as
// slb/template/kvte/k1.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/kvte", .item = "slb/template/kvte/{name}"},
                               .envelope = &KVTE,
                               .name = "TemplateKVTE"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_kvte = checked({
    .type = "qbrevand_slb_template_kvte",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("TemplateKVTE", "resourceTemplateKVTE"),
});

}  // namespace objects
}  // namespace qbrevand
