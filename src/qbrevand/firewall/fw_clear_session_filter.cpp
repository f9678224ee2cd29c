// qbrevand_fw_clear_session_filter: sets the firewall's clear-session filter.
//
// Sets the firewall's clear-session filter: posted once, when the resource is created.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwClearSessionFilterInstance({
    {"status", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwClearSessionFilter({BlockOf("clear-session-filter-instance", FwClearSessionFilterInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/clear-session-filter", .read = "fw/clear-session-filter/"},
                               .envelope = &FwClearSessionFilter,
                               .name = "FwClearSessionFilter"};

}  // namespace

namespace objects {

extern constexpr Object fw_clear_session_filter =
    checked(firewallObject("qbrevand_fw_clear_session_filter", Role::Action, "FwClearSessionFilter", kClient));

}  // namespace objects
}  // namespace qbrevand
