// qbrevand_service_group: a service group, keyed by its name.
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"
#include "util/customlogger.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Items of the group's priorities list. The list is declared without ByMap, like the other lists
// directly under the group.
constexpr Record Priorities({
    {"priority", Int},
    {"priority-action", Text},
});

// A member's name carries no Key flag: only the group's own name identifies the object. The
// sampling-enable list is ByMap at this level and plain in the group, so the two ListOf lines are
// not interchangeable even though they share one item record.
constexpr Record MemberList({
    {"member-priority", Int},
    {"uuid", Text},
    {"fqdn-name", Text},
    {"resolve-as", Text},
    ListOf("sampling-enable", SamplingEnable, ByMap),
    {"member-template", Text},
    {"name", Text},
    {"host", Text},
    {"user-tag", Text},
    {"member-state", Text},
    {"server-ipv6-addr", Text},
    {"port", Int},
    {"member-stats-data-disable", Int},
});

// The strings are names on the wire, so their uneven patterns have to stay: conn-revert-rate
// stands beside conn-rate-revert-duration, and l4-session-usage-revert-rate beside
// l4-session-revert-duration, which has no "usage". The uuid carries no flag here, unlike the
// templates' uuid, which is Unread and never sent.
constexpr Record ServiceGroupInstance({
    {"conn-rate", Int},
    {"reset-on-server-selection-fail", Int},
    {"health-check-disable", Int},
    {"protocol", Text},
    {"traffic-replication-mirror-ip-repl", Int},
    {"reset-priority-affinity", Int},
    ListOf("priorities", Priorities),
    {"min-active-member", Int},
    ListOf("member-list", MemberList),
    {"stats-data-action", Text},
    {"traffic-replication-mirror-da-repl", Int},
    {"template-policy-shared", Text},
    {"rpt-ext-server", Int},
    {"template-port", Text},
    {"conn-rate-grace-period", Int},
    {"l4-session-usage-duration", Int},
    {"uuid", Text},
    {"backup-server-event-log", Int},
    {"lc-method", Text},
    {"pseudo-round-robin", Int},
    {"shared-partition-policy-template", Int},
    {"l4-session-usage-revert-rate", Int},
    {"shared-partition-svcgrp-health-check", Int},
    {"template-server", Text},
    {"svcgrp-health-check-shared", Text},
    {"traffic-replication-mirror", Int},
    {"l4-session-revert-duration", Int},
    {"traffic-replication-mirror-sa-da-repl", Int},
    {"lb-method", Text},
    {"stateless-auto-switch", Int},
    {"min-active-member-action", Text},
    {"l4-session-usage", Int},
    {"extended-stats", Int},
    {"conn-rate-revert-duration", Int},
    {"strict-select", Int},
    {"name", Text, Key},
    {"traffic-replication-mirror-sa-repl", Int},
    {"report-delay", Int},
    {"conn-rate-log", Int},
    {"l4-session-usage-log", Int},
    {"conn-rate-duration", Int},
    {"stateless-lb-method", Text},
    {"template-policy", Text},
    {"stateless-lb-method2", Text},
    {"user-tag", Text},
    {"sample-rsp-time", Int},
    ListOf("sampling-enable", SamplingEnable),
    {"top-fastest", Int},
    {"conn-revert-rate", Int},
    {"l4-session-usage-grace-period", Int},
    {"priority-affinity", Int},
    {"top-slowest", Int},
    {"health-check", Text},
});

// The block name is the wire key around the whole group. A second member placed before it would
// move the group out of slot 0, where the beforePut hook looks for the name.
constexpr Record ServiceGroup({BlockOf("service-group", ServiceGroupInstance)});

// The envelope is held by address, which a constexpr object can do only because ServiceGroup has
// static storage. For a group named sg1 the item URL is slb/service-group/sg1. Only beforePut has
// a line of its own; no beforePost is set.
constexpr ObjectClient kClient{
    .style = Style::Echoing,
    .urls = {.post = "slb/service-group", .item = "slb/service-group/{name}"},
    .envelope = &ServiceGroup,
    .name = "SG",
    .lines = {
        // The name stands as its own item after the text, one blank between.
        .beforePut =
            [](const Rec& sg) {
              // sg is the envelope, so slot 0 is the service-group block and its first item the
              // group itself. For sg1 the result is "[INFO] received V  -- sg1", where the server
              // object, which concatenates with +, has no blank after the dashes.
              return util::items({"[INFO] received V  --", sg.slots[0].items[0].text("name")});
            },
    }};

}  // namespace

namespace objects {

// Plain "followed by" joins a value to its text with one blank, also after a
// text that already ends in blanks; only the Fetching line joins directly.
extern constexpr Object service_group = checked({
    .type = "qbrevand_service_group",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace =
        {
            .create = item("[INFO] Creating service group   (Inside resourceServiceGroupCreate    ", Arg::Key),
            .createConverted = item("[INFO] received formatted data from method data to sg --", Arg::RecNameUuid),
            .read = {"[INFO] Reading service group (Inside resourceServiceGroupRead)"},
            .fetching = direct("[INFO] Fetching service group Read", Arg::Id),
            .notFound = item("[INFO] No service group found ", Arg::Id),
            .update = item("[INFO] Modifying service group   (Inside resourceServiceGroupUpdate    ", Arg::Key),
            .updateConverted = item("[INFO] received formatted data from method data to sg --", Arg::RecName),
            .del = item("[INFO] Deleting service group (Inside resourceServiceGroupDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "service group"},
});

}  // namespace objects
}  // namespace qbrevand
