// qbrevand_slb_template_policy: a policy template, keyed by its name.
//
// The deepest record of the templates: the forward policy's source rules hold a
// destination block whose rules hold their own counter sampling, five
// containers down. Its five single blocks ("forward-policy", "class-list", each
// source rule's "destination", each destination's "any" and each limit entry's
// "dns64") go out in every body that holds them, as {} when nothing in them is
// set. No "uuid" at any level is ever sent.
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The class list and its limit entries.
constexpr Record DNS64({
    {"prefix", Text},
    {"exclusive-answer", Int},
    {"disable", Int},
});

constexpr Record ResponseCodeRateLimit({
    {"threshold", Int},
    {"code-range-end", Int},
    {"code-range-start", Int},
    {"period", Int},
});

constexpr Record LidList2({
    {"request-rate-limit", Int},
    {"action-value", Text},
    {"request-per", Int},
    {"bw-rate-limit", Int},
    {"conn-limit", Int},
    {"log", Int},
    {"direct-action-value", Text},
    {"conn-per", Int},
    {"direct-fail", Int},
    {"conn-rate-limit", Int},
    {"direct-pbslb-logging", Int},
    BlockOf("dns64", DNS64),
    {"lidnum", Int},
    {"over-limit-action", Int},
    ListOf("response-code-rate-limit", ResponseCodeRateLimit),
    {"direct-service-group", Text},
    {"uuid", Text, Unread},
    {"request-limit", Int},
    {"direct-action-interval", Int},
    {"bw-per", Int},
    {"interval", Int},
    {"user-tag", Text},
    {"direct-action", Int},
    {"lockout", Int},
    {"direct-logging-drp-rst", Int},
    {"direct-pbslb-interval", Int},
});

constexpr Record ClassList2({
    {"header-name", Text},
    ListOf("lid-list", LidList2),
    {"name", Text},
    {"client-ip-l3-dest", Int},
    {"client-ip-l7-header", Int},
    {"uuid", Text, Unread},
});

// The source rules and their destinations.
constexpr Record Any({
    {"action", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record ClassListList({
    {"uuid", Text, Unread},
    {"dest-class-list", Text},
    {"priority", Int},
    ListOf("sampling-enable", SamplingEnable),
    {"action", Text},
    {"type", Text},
});

constexpr Record WebCategoryListList({
    {"uuid", Text, Unread},
    {"web-category-list", Text},
    {"priority", Int},
    ListOf("sampling-enable", SamplingEnable),
    {"action", Text},
    {"type", Text},
});

constexpr Record Destination({
    ListOf("class-list-list", ClassListList),
    ListOf("web-category-list-list", WebCategoryListList),
    BlockOf("any", Any),
});

constexpr Record SourceList({
    {"match-any", Int},
    {"name", Text},
    {"match-authorize-policy", Text},
    BlockOf("destination", Destination),
    {"user-tag", Text},
    {"priority", Int},
    ListOf("sampling-enable", SamplingEnable),
    {"match-class-list", Text},
    {"uuid", Text, Unread},
});

// The forward policy, its filtering lists and its actions.
constexpr Record Filtering({{"kvte-url-filtering", Text}});
constexpr Record SanFiltering({{"kvte-url-filtering-san", Text}});

constexpr Record ActionList({
    {"log", Int},
    {"http-status-code", Text},
    {"forward-snat", Text},
    {"uuid", Text, Unread},
    {"drop-response-code", Int},
    {"action1", Text},
    {"fake-sg", Text},
    {"user-tag", Text},
    {"real-sg", Text},
    {"drop-message", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"fall-back", Text},
    {"fall-back-snat", Text},
    {"drop-redirect-url", Text},
    {"name", Text},
});

constexpr Record ForwardPolicy({
    ListOf("filtering", Filtering),
    {"uuid", Text, Unread},
    {"local-logging", Int},
    ListOf("san-filtering", SanFiltering),
    ListOf("action-list", ActionList),
    {"no-client-conn-reuse", Int},
    {"require-web-category", Int},
    {"ruvo-event-log", Int},
    ListOf("source-list", SourceList),
});

// The black/white-list entries keep the attribute name `id`: inside a block it
// cannot clash with the resource's own identifier.
constexpr Record BwListID({
    {"pbslb-interval", Int},
    {"action-interval", Int},
    {"service-group", Text},
    {"logging-drp-rst", Int},
    {"fail", Int},
    {"pbslb-logging", Int},
    {"id", Int, 0, "id"},
    {"bw-list-action", Text},
});

constexpr Record PolicyInstance({
    BlockOf("forward-policy", ForwardPolicy),
    {"use-destination-ip", Int},
    {"name", Text, Key},
    {"over-limit", Int},
    BlockOf("class-list", ClassList2),
    {"interval", Int},
    {"share", Int},
    {"full-domain-tree", Int},
    {"over-limit-logging", Int},
    {"bw-list-name", Text},
    {"timeout", Int},
    ListOf("sampling-enable", SamplingEnable),
    {"user-tag", Text},
    ListOf("bw-list-id", BwListID),
    {"over-limit-lockup", Int},
    {"uuid", Text, Unread},
    {"over-limit-reset", Int},
    {"overlap", Int},
});

constexpr Record Policy({BlockOf("policy", PolicyInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/policy", .item = "slb/template/policy/{name}"},
                               .envelope = &Policy,
                               .name = "SlbTemplatePolicy"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_policy = checked({
    .type = "qbrevand_slb_template_policy",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplatePolicy", "resourceSlbTemplatePolicy"),
});

}  // namespace objects
}  // namespace qbrevand
