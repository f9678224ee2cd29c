// qbrevand_slb_template_sip: a SIP template, keyed by its name.
//
// The four header records hold like fields, each in an order of its own.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The direction is part of every field name, so the four header lists cannot share one record. A
// field added here needs its counterpart added by hand to the other three, under their own names.
constexpr Record ServerRequestHeader({
    {"server-request-header-insert", Text},
    {"server-request-erase-all", Int},
    {"insert-condition-server-request", Text},
    {"server-request-header-erase", Text},
});

constexpr Record ServerResponseHeader({
    {"server-response-header-insert", Text},
    {"insert-condition-server-response", Text},
    {"server-response-header-erase", Text},
    {"server-response-erase-all", Int},
});

constexpr Record ClientRequestHeader({
    {"client-request-header-erase", Text},
    {"client-request-header-insert", Text},
    {"client-request-erase-all", Int},
    {"insert-condition-client-request", Text},
});

constexpr Record ClientResponseHeader({
    {"client-response-erase-all", Int},
    {"insert-condition-client-response", Text},
    {"client-response-header-erase", Text},
    {"client-response-header-insert", Text},
});

constexpr Record ExcludeTranslation({
    {"translation-value", Text},
    {"header-string", Text},
});

constexpr Record SIPInstance({
    ListOf("server-request-header", ServerRequestHeader),
    {"smp-call-id-rtp-session", Int},
    {"keep-server-ip-if-match-acl", Int},
    {"client-keep-alive", Int},
    {"alg-source-nat", Int},
    {"uuid", Text, Unread},
    ListOf("server-response-header", ServerResponseHeader),
    {"server-selection-per-request", Int},
    ListOf("client-request-header", ClientRequestHeader),
    {"pstn-gw", Text},
    {"service-group", Text},
    {"insert-client-ip", Int},
    {"failed-client-selection", Int},
    {"failed-client-selection-message", Text},
    {"call-id-persist-disable", Int},
    {"acl-id", Int},
    {"alg-dest-nat", Int},
    {"server-keep-alive", Int},
    ListOf("client-response-header", ClientResponseHeader),
    {"failed-server-selection-message", Text},
    {"name", Text, Key},
    ListOf("exclude-translation", ExcludeTranslation),
    {"interval", Int},
    {"user-tag", Text},
    {"dialog-aware", Int},
    {"failed-server-selection", Int},
    {"drop-when-client-fail", Int},
    {"timeout", Int},
    {"drop-when-server-fail", Int},
    {"acl-name-value", Text},
});

// Puts the fields under one outer member: a template named t1 has the shape sip: { name: t1, ...
// }, not a bare set of fields.
constexpr Record SIP({BlockOf("sip", SIPInstance)});

// The post address carries no name, as the new template's name is in the body. The item address
// takes the key in place of {name}, so template t1 is found at slb/template/sip/t1.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/sip", .item = "slb/template/sip/{name}"},
                               .envelope = &SIP,
                               .name = "SlbTemplateSIP"};

}  // namespace

namespace objects {

// A constexpr variable at namespace scope has internal linkage by default; extern makes this one
// visible to the registry, which declares its objects as extern const. Being constexpr also makes
// checked() run while compiling, so a descriptor it cannot accept as a constant stops the build.
extern constexpr Object slb_template_sip = checked({
    .type = "qbrevand_slb_template_sip",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateSIP", "resourceSlbTemplateSIP", Join::Direct, Join::Direct),
});

}  // namespace objects
}  // namespace qbrevand
