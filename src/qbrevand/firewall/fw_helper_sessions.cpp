// qbrevand_fw_helper_sessions: helper sessions.
//
// Helper sessions.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// `uuid` is accepted in the configuration, but its Unread mark keeps it out of the body that is
// sent.
constexpr Record FwHelperSessionsInstance({
    {"idle-timeout", Int},
    {"limit", Int},
    {"mode", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwHelperSessions({BlockOf("helper-sessions-instance", FwHelperSessionsInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/helper-sessions", .read = "fw/helper-sessions/"},
                               .envelope = &FwHelperSessions,
                               .name = "FwHelperSessions"};

}  // namespace

namespace objects {

// Without `extern`, a constexpr variable at namespace scope would have internal linkage, and other
// source files could not refer to this descriptor.
extern constexpr Object fw_helper_sessions =
    checked(firewallObject("qbrevand_fw_helper_sessions", Role::Settings, "FwHelperSessions", kClient));

}  // namespace objects
}  // namespace qbrevand
