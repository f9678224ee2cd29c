// qbrevand_slb_template_http: an HTTP template, keyed by its name.
//
// Its two single blocks ("redirect-rewrite" and "template") go out in every
// body, as {} when nothing in them is set.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes an HTTP template as constant records built from the inside out. Small item records
// come first, the instance record gathers them as lists or single blocks among its plain settings,
// and the envelope puts the result under "http". The client joins that body to its addresses, and
// the exported object adds the key and the trace lines. Each record has to be declared before the
// one that uses it.
constexpr Record CompressionExcludeURI({{"exclude-uri", Text}});
// A match and its replacement travel in one entry, so several rewrites keep their pairs.
constexpr Record MatchList({
    {"rewrite-to", Text},
    {"redirect-match", Text},
});
// The one block here that contains a list, so a rewrite sits two levels down: "redirect-rewrite":
// {"match-list": [{"redirect-match": "a", "rewrite-to": "b"}]}.
constexpr Record RedirectRewrite({
    {"redirect-secure-port", Int},
    {"redirect-secure", Int},
    ListOf("match-list", MatchList),
});
constexpr Record RequestHeaderEraseList({{"request-header-erase", Text}});
// Same shape as the URL switching record, but every key begins with "host", so the two cannot
// share one record.
constexpr Record HostSwitching({
    {"host-switching-type", Text},
    {"host-service-group", Text},
    {"host-match-string", Text},
});
// The header text and its insert type are separate fields of one entry. The request list has the
// same pair in the opposite order.
constexpr Record ResponseHeaderInsertList({
    {"response-header-insert-type", Text},
    {"response-header-insert", Text},
});
// Used for the single block "template", not a list, so there is at most one "logging" text for
// each HTTP template.
constexpr Record Template2({{"logging", Text}});
constexpr Record URLSwitching({
    {"url-service-group", Text},
    {"url-match-string", Text},
    {"url-switching-type", Text},
});
// The text to find is under "response-content-replace" and its substitute under
// "response-new-string".
constexpr Record ResponseContentReplaceList({
    {"response-new-string", Text},
    {"response-content-replace", Text},
});
constexpr Record RequestHeaderInsertList({
    {"request-header-insert", Text},
    {"request-header-insert-type", Text},
});
// Erasing needs only the header text, so unlike the insert records this one has no type field.
constexpr Record ResponseHeaderEraseList({{"response-header-erase", Text}});
constexpr Record CompressionContentType({{"content-type", Text}});
// Its list and the one for "content-type" have different entry keys: "exclude-content-type" here,
// the bare "content-type" there.
constexpr Record CompressionExcludeContentType({{"exclude-content-type", Text}});

// "100-cont-wait-for-req-complete" keeps its attribute name by the usual
// rule, a leading digit included: configurations in the JSON syntax can set
// it, the native syntax cannot name it.
constexpr Record HTTPInstance({
    {"keep-client-alive", Int},
    {"compression-auto-disable-on-high-cpu", Int},
    {"req-hdr-wait-time", Int},
    ListOf("compression-exclude-uri", CompressionExcludeURI),
    {"compression-enable", Int},
    {"compression-keep-accept-encoding", Int},
    {"failover-url", Text},
    BlockOf("redirect-rewrite", RedirectRewrite),
    ListOf("request-header-erase-list", RequestHeaderEraseList),
    {"rd-port", Int},
    ListOf("host-switching", HostSwitching),
    {"url-hash-last", Int},
    {"client-ip-hdr-replace", Int},
    {"use-server-status", Int},
    {"req-hdr-wait-time-val", Int},
    ListOf("response-header-insert-list", ResponseHeaderInsertList),
    {"persist-on-401", Int},
    {"redirect", Int},
    {"insert-client-port", Int},
    {"retry-on-5xx-per-req-val", Int},
    {"url-hash-offset", Int},
    {"rd-simple-loc", Text},
    {"log-retry", Int},
    {"non-http-bypass", Int},
    {"retry-on-5xx-per-req", Int},
    {"insert-client-ip", Int},
    BlockOf("template", Template2),
    {"request-timeout", Int},
    ListOf("url-switching", URLSwitching),
    {"insert-client-port-header-name", Text},
    {"strict-transaction-switch", Int},
    ListOf("response-content-replace-list", ResponseContentReplaceList),
    {"100-cont-wait-for-req-complete", Int},
    {"max-concurrent-streams", Int},
    ListOf("request-header-insert-list", RequestHeaderInsertList),
    {"compression-minimum-content-length", Int},
    {"compression-level", Int},
    {"request-line-case-insensitive", Int},
    {"url-hash-persist", Int},
    ListOf("response-header-erase-list", ResponseHeaderEraseList),
    {"uuid", Text, Unread},
    {"bypass-sg", Text},
    {"name", Text, Key},
    {"retry-on-5xx-val", Int},
    {"url-hash-first", Int},
    {"compression-keep-accept-encoding-enable", Int},
    {"user-tag", Text},
    ListOf("compression-content-type", CompressionContentType),
    {"client-port-hdr-replace", Int},
    {"insert-client-ip-header-name", Text},
    {"rd-secure", Int},
    {"retry-on-5xx", Int},
    {"cookie-format", Text},
    {"term-11client-hdr-conn-close", Int},
    ListOf("compression-exclude-content-type", CompressionExcludeContentType),
    {"rd-resp-code", Text},
});

// A template named h1 with nothing else set still carries both blocks: {"http":
// {"redirect-rewrite": {}, "template": {}, "name": "h1"}}.
constexpr Record HTTP({BlockOf("http", HTTPInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/http", .item = "slb/template/http/{name}"},
                               .envelope = &HTTP,
                               .name = "SlbTemplateHTTP"};

}  // namespace

namespace objects {

// The key repeats the field flagged Key in the instance record and the {name} in the item path;
// the three must agree.
extern constexpr Object slb_template_http = checked({
    .type = "qbrevand_slb_template_http",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateHTTP", "resourceSlbTemplateHTTP"),
});

}  // namespace objects
}  // namespace qbrevand
