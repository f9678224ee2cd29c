// qbrevand_slb_template_sip: a SIP template, keyed by its name.
#include "qbrevand_client/protocol/slb_template_sip.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateSIP{
    .type = "qbrevand_slb_template_sip",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateSIPClient,
    .trace = stemTrace("SlbTemplateSIP", "resourceSlbTemplateSIP", Join::Direct, Join::Direct),
};

}  // namespace

const Object& resourceSlbTemplateSIP() { return kSlbTemplateSIP; }

}  // namespace qbrevand
