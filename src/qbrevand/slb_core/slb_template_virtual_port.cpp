// qbrevand_slb_template_virtual_port: a virtual-port template, keyed by its name.
//
// The appliance assigns the `uuid`; it is accepted in the configuration but
// never sent.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Three separate intervals and limits sit side by side here: rate-interval and pkt-rate-interval
// are different members, as are conn-limit-reset, conn-rate-limit-reset and pkt-rate-limit-reset.
// Take care to edit the one that is meant. Only uuid is Unread.
constexpr Record VirtualPortInstance({
    {"reset-unknown-conn", Int},
    {"ignore-tcp-msl", Int},
    {"rate", Int},
    {"snat-msl", Int},
    {"allow-syn-otherflags", Int},
    {"dovex", Int},
    {"conn-limit", Int},
    {"drop-unknown-conn", Int},
    {"uuid", Text, Unread},
    {"reset-l7-on-failover", Int},
    {"pkt-rate-type", Text},
    {"rate-interval", Text},
    {"snat-port-preserve", Int},
    {"conn-rate-limit-reset", Int},
    {"when-rr-enable", Int},
    {"non-syn-initiation", Int},
    {"conn-limit-reset", Int},
    {"dscp", Int},
    {"pkt-rate-limit-reset", Int},
    {"conn-limit-no-logging", Int},
    {"conn-rate-limit-no-logging", Int},
    {"log-options", Text},
    {"name", Text, Key},
    {"allow-vip-to-rport-mapping", Int},
    {"pkt-rate-interval", Text},
    {"user-tag", Text},
    {"conn-rate-limit", Int},
});

// Wraps the template under "virtual-port"; the port entries of a virtual server use another record
// and another block name, "port-list".
constexpr Record VirtualPort({BlockOf("virtual-port", VirtualPortInstance)});

// With the name vp1 the item URL is slb/template/virtual-port/vp1.
constexpr ObjectClient kClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/virtual-port", .item = "slb/template/virtual-port/{name}"},
    .envelope = &VirtualPort,
    .name = "SlbTemplateVirtualPort"};

}  // namespace

namespace objects {

// extern is needed for other source files to link to this constant, because a constexpr variable
// at namespace scope is otherwise internal to its file.
extern constexpr Object slb_template_virtual_port = checked({
    .type = "qbrevand_slb_template_virtual_port",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateVirtualPort", "resourceSlbTemplateVirtualPort"),
});

}  // namespace objects
}  // namespace qbrevand
