// qbrevand_slb_template_ftp: an FTP template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_ftp.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateFTP{
    .type = "qbrevand_slb_template_ftp",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateFTPClient,
    .trace = stemTrace("SlbTemplateFTP", "resourceSlbTemplateFTP"),
};

}  // namespace

const Object& resourceSlbTemplateFTP() { return kSlbTemplateFTP; }

}  // namespace qbrevand
