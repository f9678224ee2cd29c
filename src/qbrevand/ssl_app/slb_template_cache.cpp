// qbrevand_slb_template_cache: a cache template, keyed by its name.
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"
#include "qbrevand/ssl_app/template_trace.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record LocalURIPolicy({{"local-uri", Text}});
constexpr Record URIPolicy({
    {"cache-action", Text},
    {"cache-value", Int},
    {"uri", Text},
    {"invalidate", Text},
});

// "name" carries the Key flag and must match the descriptor's key and the {name} placeholder in
// the item path. The two policy lists have entry records of their own, while "sampling-enable"
// reuses the shared one.
constexpr Record CacheInstance({
    {"accept-reload-req", Int},
    {"name", Text, Key},
    {"default-policy-nocache", Int},
    {"age", Int},
    {"disable-insert-via", Int},
    {"user-tag", Text},
    ListOf("local-uri-policy", LocalURIPolicy),
    ListOf("sampling-enable", SamplingEnable),
    {"replacement-policy", Text},
    {"disable-insert-age", Int},
    {"max-content-size", Int},
    {"max-cache-size", Int},
    {"logging", Text},
    ListOf("uri-policy", URIPolicy),
    {"remove-cookies", Int},
    {"verify-host", Int},
    {"min-content-size", Int},
    {"uuid", Text, Unread},
});

constexpr Record Cache({BlockOf("cache", CacheInstance)});

// New templates are posted to the collection path, and one template is addressed through the item
// path: the name "web1" gives slb/template/cache/web1.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/cache", .item = "slb/template/cache/{name}"},
                               .envelope = &Cache,
                               .name = "SlbTemplateCache"};

}  // namespace

namespace objects {

// Role::Keyed goes with the key below, unlike the once-per-appliance settings. No missing policy
// is named, so the default of Object applies.
extern constexpr Object slb_template_cache = checked({
    .type = "qbrevand_slb_template_cache",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTraceReceivedV("SlbTemplateCache"),
});

}  // namespace objects
}  // namespace qbrevand
