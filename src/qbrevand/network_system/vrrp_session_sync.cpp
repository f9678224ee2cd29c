// qbrevand_vrrp_session_sync: the VRRP session-sync action text, a settings object
// that stays in state when a read gets nothing back.
#include "qbrevand_client/network_system/vrrp_session_sync.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

// The identifier is set once the POST is through.
constexpr Object kVrrpSessionSync = [] {
  Object o = keptSettings("qbrevand_vrrp_session_sync", qbrevand_client::VrrpSessionSyncClient, "VrrpSessionSync",
                          "resourceVrrpSessionSync");
  o.idAfterPost = true;
  return o;
}();

}  // namespace

const Object& resourceVrrpSessionSync() { return kVrrpSessionSync; }

}  // namespace qbrevand
