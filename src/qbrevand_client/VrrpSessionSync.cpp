// The VRRP session-synchronisation action text (echoing style).
#include "qbrevand_client/VrrpSessionSync.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Neither member is marked Key, unlike vrid-val in the virtual router's record.
const RecordType SessionSyncInstance{
    {"action", Text},
    {"uuid", Text, Unread},
};

const RecordType SessionSync{BlockOf("session-sync", SessionSyncInstance)};

}  // namespace

// Echoing makes call() write request failures to standard output as well as to the shared log.
const ObjectClient VrrpSessionSyncClient{
    .style = Style::Echoing,
    .path = "quenra/session-sync",
    .envelope = &SessionSync,
    .name = "VrrpSessionSync"};

}  // namespace qbrevand_client
