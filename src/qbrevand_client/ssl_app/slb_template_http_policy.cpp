// The HTTP-policy template: record and client operations (echoing style).
// Unlike the other templates it sends its "uuid" when one is configured.
#include "qbrevand_client/ssl_app/slb_template_http_policy.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes a named policy made of two lists, one of HTTP match rules and one of geo-location
// rules, with both entry records nested in the instance record. In a match rule the kinds of match
// are plain text, so this table does not restrict them to a fixed set.
constexpr Record HTTPPolicyMatch({
    {"type", Text},
    {"match-string", Text},
    {"template-name", Text},
    {"service-group", Text},
    {"url-under-host", Text},
    {"other-match-string", Text},
    {"template", Text},
    {"other-match-type", Text},
    {"match-type", Text},
});

constexpr Record GeoLocationMatch({
    {"geo-location", Text},
    {"geo-location-service-group", Text},
    {"geo-location-template", Text},
    {"geo-location-template-name", Text},
});

// "uuid" is sent because it lacks the Unread flag that the other templates put on theirs; adding
// the flag would drop it from the request.
constexpr Record HttpPolicyInstance({
    {"cookie-name", Text},
    {"name", Text, Key},
    ListOf("http-policy-match", HTTPPolicyMatch),
    {"uuid", Text},
    {"user-tag", Text},
    ListOf("geo-location-match", GeoLocationMatch),
});

constexpr Record HttpPolicy({BlockOf("http-policy", HttpPolicyInstance)});

}  // namespace

constexpr ObjectClient SlbTemplateHttpPolicyClient{
    .style = Style::Echoing,
    .urls = {.post = "slb/template/http-policy", .item = "slb/template/http-policy/{name}"},
    .envelope = &HttpPolicy,
    .name = "HttpPolicy"};

}  // namespace qbrevand_client
