// qbrevand_slb_template_server_ssh: a server-side SSH template, keyed by its name.
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// "name" carries Key because the object is addressed by it; "uuid" is Unread, so a configuration
// may hold it but no body does.
constexpr Record ServerSSHInstance({
    ListOf("sampling-enable", SamplingEnable),
    {"forward-proxy-enable", Int},
    {"name", Text, Key},
    {"user-tag", Text},
    {"uuid", Text, Unread},
});

// The instance goes out wrapped, as {"server-ssh": {"name": "t1"}}.
constexpr Record ServerSSH({BlockOf("server-ssh", ServerSSHInstance)});

// Creation posts to the collection, whose URL has no name; a template "t1" is then reached at
// slb/template/server-ssh/t1.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/server-ssh", .item = "slb/template/server-ssh/{name}"},
                               .envelope = &ServerSSH,
                               .name = "SlbTemplateServerSSH"};

}  // namespace

namespace objects {

// The key must be spelled as in the record and in the {name} placeholder.
extern constexpr Object slb_template_server_ssh = checked({
    .type = "qbrevand_slb_template_server_ssh",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateServerSSH", "resourceSlbTemplateServerSSH"),
});

}  // namespace objects
}  // namespace qbrevand
