// qbrevand_slb_template_imap_pop3: an IMAP/POP3 template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_imap_pop3.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateImapPOP3{
    .type = "qbrevand_slb_template_imap_pop3",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateImapPOP3Client,
    .trace = stemTrace("TemplateImap_POP3", "resourceTemplateImap_POP3"),
};

}  // namespace

const Object& resourceTemplateImap_POP3() { return kSlbTemplateImapPOP3; }

}  // namespace qbrevand
