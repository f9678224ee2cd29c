// qbrevand_slb_template_http_policy: an HTTP-policy template, keyed by its
// name. Its callbacks are named for "HttpPolicy" and write lines of their own
// rather than the other templates' (the Fetching line's "htpp" included);
// its converter is handed the name it has read, which changes nothing on the wire.
//
// The HTTP-policy template: record and client operations (echoing style).
// Unlike the other templates it sends its "uuid" when one is configured.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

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

constexpr Record HttpPolicyInstance({
    {"cookie-name", Text},
    {"name", Text, Key},
    ListOf("http-policy-match", HTTPPolicyMatch),
    {"uuid", Text},
    {"user-tag", Text},
    ListOf("geo-location-match", GeoLocationMatch),
});

constexpr Record HttpPolicy({BlockOf("http-policy", HttpPolicyInstance)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/template/http-policy", .item = "slb/template/http-policy/{name}"},
                               .envelope = &HttpPolicy,
                               .name = "HttpPolicy"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_http_policy = checked({
    .type = "qbrevand_slb_template_http_policy",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace =
        {
            .create = direct("[INFO] Creating http policy (Inside resourceHttpPolicyCreate    ", Arg::Key),
            .read = {"[INFO] Reading http policy (Inside resourceHttpPolicyRead)"},
            .fetching = direct("[INFO] Fetching htpp policy Read", Arg::Id),
            .notFound = item("[INFO] No http policy found ", Arg::Id),
            .update = direct("[INFO] Modifying http policy (Inside resourceHttpPolicyUpdate    ", Arg::Key),
            .del = item("[INFO] Deleting http policy (Inside resourceHttpPolicyDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "http policy"},
});

}  // namespace objects
}  // namespace qbrevand
