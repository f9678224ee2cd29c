// qbrevand_slb_template_smtp: an SMTP template, keyed by its name.
//
// Its "template" block goes out in every body, as {} when no logging template
// is named.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record ClientDomainSwitching({
    {"service-group", Text},
    {"match-string", Text},
    {"switching-type", Text},
});
constexpr Record CommandDisable({{"disable-type", Text}});
constexpr Record Template1({{"logging", Text}});

constexpr Record SMTPInstance({
    {"name", Text, Key},
    {"user-tag", Text},
    {"server-domain", Text},
    ListOf("client-domain-switching", ClientDomainSwitching),
    {"client-starttls-type", Text},
    BlockOf("template", Template1),
    ListOf("command-disable", CommandDisable),
    {"server-starttls-type", Text},
    {"service-ready-msg", Text},
    {"uuid", Text, Unread},
});

constexpr Record SMTP({BlockOf("smtp", SMTPInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/smtp", .item = "slb/template/smtp/{name}"},
                               .envelope = &SMTP,
                               .name = "SlbTemplateSMTP"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_smtp = checked({
    .type = "qbrevand_slb_template_smtp",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateSMTP", "resourceSlbTemplateSMTP"),
});

}  // namespace objects
}  // namespace qbrevand
