// qbrevand_slb_template_snmp: an SNMP template, keyed by its snmp_name.
//
// The community and the version-3 keys travel in clear, since the appliance
// needs them, and are masked wherever a body or record is logged.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record SNMPInstance({
    {"username", Text},
    {"oid", Text},
    {"priv-proto", Text},
    {"uuid", Text, Unread},
    {"context-name", Text},
    {"auth-key", Text, Sensitive},
    {"interval", Int},
    {"context-engine-id", Text},
    {"security-level", Text},
    {"community", Text, Sensitive},
    {"auth-proto", Text},
    {"host", Text},
    {"version", Text},
    {"user-tag", Text},
    {"interface", Int},
    {"priv-key", Text, Sensitive},
    {"security-engine-id", Text},
    {"port", Int},
    {"snmp-name", Text, Key},
});

constexpr Record SNMP({BlockOf("snmp", SNMPInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/snmp", .item = "slb/template/snmp/{snmp_name}"},
                               .envelope = &SNMP,
                               .name = "SlbTemplateSNMP"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_snmp = checked({
    .type = "qbrevand_slb_template_snmp",
    .role = Role::Keyed,
    .key = {"snmp_name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateSNMP", "resourceSlbTemplateSNMP"),
});

}  // namespace objects
}  // namespace qbrevand
