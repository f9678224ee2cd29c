// The VRRP session-synchronisation action text (echoing style).
#include "qbrevand_client/network_system/vrrp_session_sync.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The action is held as plain text, and nothing in this record limits its values.
constexpr Record SessionSyncInstance({
    {"action", Text},
    {"uuid", Text, Unread},
});

constexpr Record SessionSync({BlockOf("session-sync", SessionSyncInstance)});

}  // namespace

// Both URLs are the same and hold no key placeholder, so the identifier given to get or post does
// not change where the request goes.
constexpr ObjectClient VrrpSessionSyncClient{.style = Style::Echoing,
                                             .urls = {.post = "quenra/session-sync", .read = "quenra/session-sync"},
                                             .envelope = &SessionSync,
                                             .name = "VrrpSessionSync"};

}  // namespace qbrevand_client
