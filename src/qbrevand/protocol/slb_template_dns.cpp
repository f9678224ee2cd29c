// qbrevand_slb_template_dns: a DNS template, keyed by its name.
#include "qbrevand_client/protocol/slb_template_dns.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateDNS{
    .type = "qbrevand_slb_template_dns",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateDNSClient,
    .trace = stemTrace("TemplateDNS", "resourceTemplateDNS", Join::Direct, Join::Direct),
};

}  // namespace

const Object& resourceTemplateDNS() { return kSlbTemplateDNS; }

}  // namespace qbrevand
