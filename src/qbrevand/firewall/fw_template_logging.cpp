// qbrevand_fw_template_logging: a named firewall logging template.
//
// A named firewall logging template: created once under its name, sent
// again when it changes, and never deleted from the appliance.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes the logging template's JSON body as records nested from the innermost blocks up to the
// envelope, and ties that body to its URLs. BlockOf nests a single block and ListOf a repeated
// one, so a nested record has to stand above the one that uses it. The client takes the finished
// envelope, and the object at the end takes the client under a create-only role. All of it is
// constant data.
constexpr Record FwTemplateLoggingHeaderCfg({
    {"custom-header-name", Text},
    {"custom-max-length", Int},
    {"http-header", Text},
    {"max-length", Int},
});

constexpr Record FwTemplateLoggingIncludeHTTP({
    {"file-extension", Int},
    ListOf("header-cfg", FwTemplateLoggingHeaderCfg),
    {"l4-session-info", Int},
    {"method", Int},
    {"request-number", Int},
});

constexpr Record FwTemplateLoggingAttrCfg({
    {"attr", Text},
    {"attr-event", Text},
});

// "prefix-length" is a text, although its neighbours, "framed-ipv6-prefix" among them, are
// integers.
constexpr Record FwTemplateLoggingIncludeRadiusAttribute({
    ListOf("attr-cfg", FwTemplateLoggingAttrCfg),
    {"framed-ipv6-prefix", Int},
    {"insert-if-not-existing", Int},
    {"no-quote", Int},
    {"prefix-length", Text},
    {"zero-in-custom-attr", Int},
});

constexpr Record FwTemplateLoggingLog({{"http-requests", Text}});

constexpr Record FwTemplateLoggingDestPort({
    {"dest-port-number", Int},
    {"include-byte-count", Int},
});

constexpr Record FwTemplateLoggingRuleHTTPRequests({
    ListOf("dest-port", FwTemplateLoggingDestPort),
    {"disable-sequence-check", Int},
    {"include-all-headers", Int},
    {"log-every-http-request", Int},
    {"max-url-len", Int},
});

// Its one member adds a level of its own: a destination port sits under "logging-instance",
// "rule", "rule-http-requests" and then the "dest-port" list.
constexpr Record FwTemplateLoggingRule({BlockOf("rule-http-requests", FwTemplateLoggingRuleHTTPRequests)});

constexpr Record FwTemplateLoggingSourceAddress({
    {"ip", Text},
    {"ipv6", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwTemplateLoggingInstance({
    {"facility", Text},
    {"format", Text},
    {"include-dest-fqdn", Int},
    BlockOf("include-http", FwTemplateLoggingIncludeHTTP),
    BlockOf("include-radius-attribute", FwTemplateLoggingIncludeRadiusAttribute),
    BlockOf("log", FwTemplateLoggingLog),
    {"merged-style", Int},
    {"name", Text, Key},
    {"resolution", Text},
    BlockOf("rule", FwTemplateLoggingRule),
    {"service-group", Text},
    {"severity", Text},
    BlockOf("source-address", FwTemplateLoggingSourceAddress),
    {"uuid", Text, Unread},
    {"user-tag", Text},
});

constexpr Record FwTemplateLogging({BlockOf("logging-instance", FwTemplateLoggingInstance)});

// The {name} slot takes the instance's Key member: a template t1 is posted to fw/template/logging
// and addressed afterwards as fw/template/logging/t1.
constexpr ObjectClient kClient{.urls = {.post = "fw/template/logging", .item = "fw/template/logging/{name}"},
                               .envelope = &FwTemplateLogging,
                               .name = "FwTemplateLogging"};

}  // namespace

namespace objects {

// extern gives the constant external linkage, which a constexpr at namespace scope would otherwise
// lack.
extern constexpr Object fw_template_logging =
    checked(firewallObject("qbrevand_fw_template_logging", Role::CreateOnly, "FwTemplateLogging", kClient));

}  // namespace objects
}  // namespace qbrevand
