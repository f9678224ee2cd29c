// qbrevand_slb_template_server: a server template, keyed by its name.
//
// The appliance assigns the `uuid`; it is accepted in the configuration but
// never sent. The tag goes out only when the configuration gives one, so a
// configuration without it sends exactly the members the template manages.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record TemplateServerInstance({
    {"health-check-disable", Int},
    {"stats-data-action", Text},
    {"slow-start", Int},
    {"weight", Int},
    {"bw-rate-limit", Int},
    {"spoofing-cache", Int},
    {"conn-limit", Int},
    {"uuid", Text, Unread},
    {"resume", Int},
    {"max-dynamic-server", Int},
    {"rate-interval", Text},
    {"till", Int},
    {"add", Int},
    {"min-ttl-ratio", Int},
    {"bw-rate-limit-no-logging", Int},
    {"dynamic-server-prefix", Text},
    {"initial-slow-start", Int},
    {"every", Int},
    {"conn-limit-no-logging", Int},
    {"extended-stats", Int},
    {"conn-rate-limit-no-logging", Int},
    {"name", Text, Key},
    {"bw-rate-limit-duration", Int},
    {"bw-rate-limit-resume", Int},
    {"bw-rate-limit-acct", Text},
    {"user-tag", Text, WhenSet},
    {"times", Int},
    {"log-selection-failure", Int},
    {"conn-rate-limit", Int},
    {"dns-query-interval", Int},
    {"health-check", Text},
});

constexpr Record TemplateServer({BlockOf("server", TemplateServerInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/server", .item = "slb/template/server/{name}"},
                               .envelope = &TemplateServer,
                               .name = "SlbTemplateServer"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_server = checked({
    .type = "qbrevand_slb_template_server",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateServer", "resourceSlbTemplateServer"),
});

}  // namespace objects
}  // namespace qbrevand
