// qbrevand_slb_template_monitor: a monitor template, keyed by its number
// (attribute id2, "id" on the wire; the identifier is its decimal text).
//
// The monitor template: records and client operations (log-only style).
//
// The template is numbered: "id" is its key. The appliance assigns the
// `uuid`; it is accepted in the configuration but never sent.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record ClearCfg({
    {"clear-sequence", Int},
    {"clear-all-sequence", Int},
    {"sessions", Text},
});

constexpr Record LinkEnableCfg({
    {"ena-sequence", Int},
    {"enaeth", Int},
});

constexpr Record LinkUpCfg({
    {"linkup-ethernet3", Int},
    {"linkup-ethernet2", Int},
    {"linkup-ethernet1", Int},
    {"link-up-sequence1", Int},
    {"link-up-sequence3", Int},
    {"link-up-sequence2", Int},
});

constexpr Record LinkDownCfg({
    {"link-down-sequence1", Int},
    {"link-down-sequence2", Int},
    {"link-down-sequence3", Int},
    {"linkdown-ethernet2", Int},
    {"linkdown-ethernet3", Int},
    {"linkdown-ethernet1", Int},
});

constexpr Record LinkDisableCfg({
    {"dis-sequence", Int},
    {"diseth", Int},
});

constexpr Record MonitorInstance({
    ListOf("clear-cfg", ClearCfg),
    {"uuid", Text, Unread},
    ListOf("link-enable-cfg", LinkEnableCfg),
    ListOf("link-up-cfg", LinkUpCfg),
    ListOf("link-down-cfg", LinkDownCfg),
    {"user-tag", Text},
    ListOf("link-disable-cfg", LinkDisableCfg),
    {"monitor-relation", Text},
    {"id", Int, Key},  // attribute id2
});

constexpr Record Monitor({BlockOf("monitor", MonitorInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/monitor", .item = "slb/template/monitor/{id2}"},
                               .envelope = &Monitor,
                               .name = "SlbTemplateMonitor"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_monitor = checked({
    .type = "qbrevand_slb_template_monitor",
    .role = Role::Keyed,
    .key = {"id2"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateMonitor", "resourceSlbTemplateMonitor"),
});

}  // namespace objects
}  // namespace qbrevand
