// qbrevand_slb_template_dns: a DNS template, keyed by its name.
//
// The appliance assigns the `uuid`s; only the response-rate-limiting block
// passes its own on.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes a keyed resource whose settings nest up to three records deep, innermost first because
// each constexpr table must exist before the one that embeds it. The envelope wraps the outermost
// record, kClient adds the URLs and one log line of its own, and checked() validates the
// descriptor at compile time.
constexpr Record LidList({
    {"action-value", Text},
    {"log", Int},
    {"lidnum", Int},
    {"over-limit-action", Int},
    {"per", Int},
    {"lockout", Int},
    {"user-tag", Text},
    {"conn-rate-limit", Int},
    {"log-interval", Int},
    {"uuid", Text, Unread},
});

// This name is an ordinary field without Key. The template's key is the name one level up, and
// checked() looks at that level only, so a Key flag here would go unnoticed.
constexpr Record ClassList({
    ListOf("lid-list", LidList),
    {"name", Text},
    {"uuid", Text, Unread},
});

constexpr Record ResponseRateLimiting({
    {"filter-response-rate", Int},
    {"slip-rate", Int},
    {"response-rate", Int},
    {"window", Int},
    {"action", Text},
    {"enable-log", Int},
    {"uuid", Text},
});

// A block holds one nested record and a list holds several, so a template has one class-list,
// which in turn may have many lid-list items.
constexpr Record DNSInstance({
    {"dnssec-service-group", Text},
    {"name", Text, Key},
    BlockOf("class-list", ClassList),
    BlockOf("response-rate-limiting", ResponseRateLimiting),
    {"drop", Int},
    {"period", Int},
    {"user-tag", Text},
    {"query-id-switch", Int},
    {"enable-cache-sharing", Int},
    {"redirect-to-tcp-port", Int},
    {"max-query-length", Int},
    {"disable-dns-template", Int},
    {"forward", Text},
    {"max-cache-size", Int},
    {"default-policy", Text},
    {"max-cache-entry-size", Int},
    {"uuid", Text, Unread},
});

constexpr Record DNS({BlockOf("dns", DNSInstance)});

// The lambda captures nothing, so kClient can remain a compile-time constant; the text is built
// only when the line is asked for.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/dns", .item = "slb/template/dns/{name}"},
                               .envelope = &DNS,
                               .name = "TemplateDNS",
                               .lines = {
                                   // Names where the template is being created; no header value is part of it.
                                   .afterPostPayload = [](const std::string& url) { return "LINK = " + url; },
                               }};

}  // namespace

namespace objects {

// The stem is spelled out although it equals the default, because the join arguments come after
// it.
extern constexpr Object slb_template_dns = checked({
    .type = "qbrevand_slb_template_dns",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("TemplateDNS", "resourceTemplateDNS", Join::Direct, Join::Direct),
});

}  // namespace objects
}  // namespace qbrevand
