// Helper sessions.
#include "qbrevand_client/FwHelperSessions.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The two limits are numbers and "mode" is a text; "uuid" is accepted but never sent.
const RecordType FwHelperSessionsInstance{
    {"idle-timeout", Int},
    {"limit", Int},
    {"mode", Text},
    {"uuid", Text, Unread},
};

// A limit of 100 goes out as {"helper-sessions-instance": {"limit": 100}}.
const RecordType FwHelperSessions{BlockOf("helper-sessions-instance", FwHelperSessionsInstance)};

}  // namespace

const ObjectClient FwHelperSessionsClient{
    .path = "fw/helper-sessions",
    .envelope = &FwHelperSessions,
    .name = "FwHelperSessions"};

}  // namespace qbrevand_client
