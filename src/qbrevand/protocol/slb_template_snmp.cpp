// qbrevand_slb_template_snmp: an SNMP template, keyed by its snmp_name.
#include "qbrevand_client/protocol/slb_template_snmp.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateSNMP{
    .type = "qbrevand_slb_template_snmp",
    .role = Role::Keyed,
    .key = {"snmp_name"},
    .client = &qbrevand_client::SlbTemplateSNMPClient,
    .trace = stemTrace("SlbTemplateSNMP", "resourceSlbTemplateSNMP"),
};

}  // namespace

const Object& resourceSlbTemplateSNMP() { return kSlbTemplateSNMP; }

}  // namespace qbrevand
