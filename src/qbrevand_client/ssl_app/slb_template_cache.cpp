// The cache template: record and client operations (log-only style).
#include "qbrevand_client/ssl_app/slb_template_cache.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Builds the cache template from the inside out: the two policy records describe list entries, the
// instance record holds those lists beside the scalar settings, and the envelope and client put it
// on the wire.
constexpr Record LocalURIPolicy({{"local-uri", Text}});
constexpr Record URIPolicy({
    {"cache-action", Text},
    {"cache-value", Int},
    {"uri", Text},
    {"invalidate", Text},
});

// Unread keeps "uuid" out of what is sent, while Key marks the field that names the entry.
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

}  // namespace

// The item path takes its {name} from the Key field: an entry named "c1" is found at
// slb/template/cache/c1.
constexpr ObjectClient SlbTemplateCacheClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/cache", .item = "slb/template/cache/{name}"},
    .envelope = &Cache,
    .name = "SlbTemplateCache"};

}  // namespace qbrevand_client
