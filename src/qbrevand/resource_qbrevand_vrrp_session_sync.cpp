// qbrevand_vrrp_session_sync: the VRRP session-sync action text, a settings object
// that stays in state when a read gets nothing back.
#include "qbrevand/engine.h"
#include "qbrevand_client/VrrpSessionSync.h"

namespace qbrevand {
namespace {

const Object kVrrpSessionSync{
    .type = "qbrevand_vrrp_session_sync",
    .kind = Kind::Settings,
    .client = &qbrevand_client::VrrpSessionSyncClient,
    .trace =
        {
            .create = {"[INFO] Creating VrrpSessionSync (Inside resourceVrrpSessionSyncCreate)"},
            .read = {"[INFO] Reading VrrpSessionSync (Inside resourceVrrpSessionSyncRead)"},
            .notFound = {"[INFO] No VrrpSessionSync found"},
        },
    .createBeforeHostCheck = true,
    .missing = Missing::Keep,
    .idAfterPost = true,
};

}  // namespace

tfkit::Resource resourceVrrpSessionSync() { return resource(kVrrpSessionSync); }

}  // namespace qbrevand
