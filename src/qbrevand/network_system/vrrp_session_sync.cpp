// qbrevand_vrrp_session_sync: the VRRP session-sync action text, a settings object
// that stays in state when a read gets nothing back.
//
// The VRRP session-synchronisation action text (echoing style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record SessionSyncInstance({
    {"action", Text},
    {"uuid", Text, Unread},
});

constexpr Record SessionSync({BlockOf("session-sync", SessionSyncInstance)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "quenra/session-sync", .read = "quenra/session-sync"},
                               .envelope = &SessionSync,
                               .name = "VrrpSessionSync"};

}  // namespace

namespace objects {

// The identifier is set once the POST is through.
extern constexpr Object vrrp_session_sync = checked([] {
  Object o = keptSettings("qbrevand_vrrp_session_sync", kClient, "VrrpSessionSync", "resourceVrrpSessionSync");
  o.idAfterPost = true;
  return o;
}());

}  // namespace objects
}  // namespace qbrevand
