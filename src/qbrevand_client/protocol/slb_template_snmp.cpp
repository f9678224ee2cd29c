// The SNMP template: record and client operations (log-only style). The
// community and the version-3 keys travel in clear, since the appliance needs
// them, and are masked wherever a body or record is logged.
#include "qbrevand_client/protocol/slb_template_snmp.h"

namespace qbrevand_client {
namespace {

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

}  // namespace

constexpr ObjectClient SlbTemplateSNMPClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/snmp", .item = "slb/template/snmp/{snmp_name}"},
    .envelope = &SNMP,
    .name = "SlbTemplateSNMP"};

}  // namespace qbrevand_client
