// qbrevand_slb_template_virtual_server: a virtual-server template, keyed by its name.
//
// The appliance assigns the `uuid`; it is accepted in the configuration but
// never sent.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The ICMP settings come in matching sets of three, rate limit, lockup and lockup period, once as
// icmp- and once as icmpv6-. A change to one set leaves the other alone, as they share no member.
constexpr Record VirtualServerInstance({
    {"conn-limit", Int},
    {"conn-rate-limit-no-logging", Int},
    {"name", Text, Key},
    {"icmp-lockup-period", Int},
    {"conn-limit-reset", Int},
    {"rate-interval", Text},
    {"user-tag", Text},
    {"icmpv6-rate-limit", Int},
    {"subnet-gratuitous-arp", Int},
    {"icmpv6-lockup", Int},
    {"conn-rate-limit-reset", Int},
    {"tcp-stack-tfo-backoff-time", Int},
    {"tcp-stack-tfo-cookie-time-limit", Int},
    {"conn-limit-no-logging", Int},
    {"icmpv6-lockup-period", Int},
    {"conn-rate-limit", Int},
    {"tcp-stack-tfo-active-conn-limit", Int},
    {"icmp-lockup", Int},
    {"icmp-rate-limit", Int},
    {"uuid", Text, Unread},
});

// Uses the same block name, "virtual-server", as the envelope of the virtual server object; the
// URLs tell the two apart.
constexpr Record VirtualServer({BlockOf("virtual-server", VirtualServerInstance)});

// A template named vs1 is addressed as slb/template/virtual-server/vs1, where the server itself
// would be slb/virtual-server/vs1.
constexpr ObjectClient kClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/virtual-server", .item = "slb/template/virtual-server/{name}"},
    .envelope = &VirtualServer,
    .name = "SlbTemplateVirtualServer"};

}  // namespace

namespace objects {

// The key, the Key flag on name and the {name} placeholder all have to agree, so change them
// together.
extern constexpr Object slb_template_virtual_server = checked({
    .type = "qbrevand_slb_template_virtual_server",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateVirtualServer", "resourceSlbTemplateVirtualServer"),
});

}  // namespace objects
}  // namespace qbrevand
