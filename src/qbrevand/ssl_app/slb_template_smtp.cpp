// qbrevand_slb_template_smtp: an SMTP template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_smtp.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateSMTP{
    .type = "qbrevand_slb_template_smtp",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateSMTPClient,
    .trace = stemTrace("SlbTemplateSMTP", "resourceSlbTemplateSMTP"),
};

}  // namespace

const Object& resourceSlbTemplateSMTP() { return kSlbTemplateSMTP; }

}  // namespace qbrevand
