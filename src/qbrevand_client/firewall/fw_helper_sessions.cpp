// Helper sessions.
#include "qbrevand_client/firewall/fw_helper_sessions.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes the mode, limit and idle timeout of helper sessions, and the client that exchanges
// them under fw/helper-sessions.
constexpr Record FwHelperSessionsInstance({
    {"idle-timeout", Int},
    {"limit", Int},
    {"mode", Text},
    {"uuid", Text, Unread},
});

// All of them travel in one block, so they share a single request; the mode is text, the other two
// are numbers.
constexpr Record FwHelperSessions({BlockOf("helper-sessions-instance", FwHelperSessionsInstance)});

}  // namespace

constexpr ObjectClient FwHelperSessionsClient{.urls = {.post = "fw/helper-sessions", .read = "fw/helper-sessions/"},
                                              .envelope = &FwHelperSessions,
                                              .name = "FwHelperSessions"};

}  // namespace qbrevand_client
