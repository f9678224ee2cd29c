// qbrevand_slb_template_imap_pop3: an IMAP/POP3 template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes an IMAP/POP3 template as a flat record, wrapped in an envelope that the client pairs
// with its addresses and the exported object publishes under its key.
constexpr Record ImapPop3Instance({
    {"logindisabled", Int},
    {"starttls", Text},
    {"uuid", Text, Unread},
    {"user-tag", Text},
    {"name", Text, Key},
});

// "logindisabled" is a number but "starttls" a text, so the body reads {"imap-pop3":
// {"logindisabled": 1, "starttls": "...", "name": "m1"}}.
constexpr Record Imap_pop3({BlockOf("imap-pop3", ImapPop3Instance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/imap-pop3", .item = "slb/template/imap-pop3/{name}"},
                               .envelope = &Imap_pop3,
                               .name = "TemplateImap_POP3"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_imap_pop3 = checked({
    .type = "qbrevand_slb_template_imap_pop3",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("TemplateImap_POP3", "resourceTemplateImap_POP3"),
});

}  // namespace objects
}  // namespace qbrevand
