// The IMAP/POP3 template: record and client operations (log-only style).
#include "qbrevand_client/ssl_app/slb_template_imap_pop3.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes a named template of login and STARTTLS settings, wraps it under "imap-pop3" and binds
// it to a client. "logindisabled" is an Int, but "starttls" is Text.
constexpr Record ImapPop3Instance({
    {"logindisabled", Int},
    {"starttls", Text},
    {"uuid", Text, Unread},
    {"user-tag", Text},
    {"name", Text, Key},
});

constexpr Record Imap_pop3({BlockOf("imap-pop3", ImapPop3Instance)});

}  // namespace

// Log lines read PostTemplateImap_POP3 and GetTemplateImap_POP3.
constexpr ObjectClient SlbTemplateImapPOP3Client{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/imap-pop3", .item = "slb/template/imap-pop3/{name}"},
    .envelope = &Imap_pop3,
    .name = "TemplateImap_POP3"};

}  // namespace qbrevand_client
