// The cache template: record and client operations (log-only style).
#include "qbrevand_client/SlbTemplateCache.h"

#include "qbrevand_client/SamplingEnable.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Each list item is an object even with a single field, so one local policy has the shape
// {"local-uri-policy": [{"local-uri": "/a"}]}.
const RecordType LocalURIPolicy{{"local-uri", Text}};
const RecordType URIPolicy{
    {"cache-action", Text},
    {"cache-value", Int},
    {"uri", Text},
    {"invalidate", Text},
};

// "name" is the key that tells one cache template from another. The record is built without
// sendAll, the flag the DNS suffix record sets so that its empty value goes out too.
const RecordType CacheInstance{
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
};

const RecordType Cache{BlockOf("cache", CacheInstance)};

}  // namespace

// Holds a pointer to Cache, which must therefore live as long as the client.
const ObjectClient SlbTemplateCacheClient{
    .style = Style::LogOnly,
    .path = "slb/template/cache",
    .envelope = &Cache,
    .name = "SlbTemplateCache"};

}  // namespace qbrevand_client
