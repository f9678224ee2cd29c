// qbrevand_slb_template_port: a port template, keyed by its name.
//
// The appliance assigns the `uuid`; it is accepted in the configuration but
// never sent.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Unread on uuid is what keeps it out of the body; without the flag it would be treated like the
// other Text members. The wire names are not uniform and have to stay so: bw-rate-limit-no-logging
// and conn-rate-limit-no-logging contain "limit", request-rate-no-logging does not.
constexpr Record PortInstance({
    {"health-check-disable", Int},
    {"stats-data-action", Text},
    {"resel-on-reset", Int},
    {"dest-nat", Int},
    {"restore-svc-time", Int},
    {"request-rate-limit", Int},
    {"dynamic-member-priority", Int},
    {"bw-rate-limit", Int},
    {"slow-start", Int},
    {"decrement", Int},
    {"conn-limit", Int},
    {"retry", Int},
    {"weight", Int},
    {"inband-health-check", Int},
    {"resume", Int},
    {"rate-interval", Text},
    {"no-ssl", Int},
    {"till", Int},
    {"flap-period", Int},
    {"sub-group", Int},
    {"dampening-flaps", Int},
    {"bw-rate-limit-no-logging", Int},
    {"down-grace-period", Int},
    {"initial-slow-start", Int},
    {"dscp", Int},
    {"request-rate-interval", Text},
    {"add", Int},
    {"every", Int},
    {"shared-partition-pool", Int},
    {"conn-limit-no-logging", Int},
    {"extended-stats", Int},
    {"uuid", Text, Unread},
    {"reset", Int},
    {"del-session-on-server-down", Int},
    {"conn-rate-limit-no-logging", Int},
    {"name", Text, Key},
    {"template-port-pool-shared", Text},
    {"bw-rate-limit-duration", Int},
    {"bw-rate-limit-resume", Int},
    {"user-tag", Text},
    {"times", Int},
    {"request-rate-no-logging", Int},
    {"down-timer", Int},
    {"conn-rate-limit", Int},
    {"source-nat", Text},
    {"reassign", Int},
    {"health-check", Text},
});

// The block is called "port", the same word as the last fixed segment of the URLs below, and holds
// the template, not a port of a server.
constexpr Record Port({BlockOf("port", PortInstance)});

// The unnamed namespace lets each object file have its own kClient. No .lines are given, unlike in
// the server and service-group clients. A template named p1 is addressed as slb/template/port/p1.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/port", .item = "slb/template/port/{name}"},
                               .envelope = &Port,
                               .name = "TemplatePort"};

}  // namespace

namespace objects {

// stemTrace() supplies the whole trace from two stems instead of a line for each step. The first
// stem equals kClient.name, and neither has the "Slb" prefix that the other templates with stem
// traces use.
extern constexpr Object slb_template_port = checked({
    .type = "qbrevand_slb_template_port",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("TemplatePort", "resourceTemplatePort"),
});

}  // namespace objects
}  // namespace qbrevand
