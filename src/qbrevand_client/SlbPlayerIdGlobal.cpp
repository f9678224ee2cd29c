// The player-id settings: record and client operations (log-only style).
#include "qbrevand_client/SlbPlayerIdGlobal.h"

#include "qbrevand_client/SamplingEnable.h"

namespace qbrevand_client {
namespace {

// No field is flagged Key, so nothing here tells one instance from another: the settings form a
// single object under a fixed path.
const RecordType PlayerIdGlobalInstance{
    {"min-expiration", Int},
    {"pkt-activity-expiration", Int},
    {"force-passive", Int},
    {"abs-max-expiration", Int},
    ListOf("sampling-enable", SamplingEnable),
    {"enforcement-timer", Int},
    {"enable-64bit-player-id", Int},
};

const RecordType PlayerIdGlobal{BlockOf("player-id-global", PlayerIdGlobalInstance)};

}  // namespace

// The envelope is held by address, so it must stay a namespace-scope object and not become a
// temporary.
const ObjectClient SlbPlayerIdGlobalClient{
    .style = Style::LogOnly, .path = "slb/player-id-global", .envelope = &PlayerIdGlobal, .name = "SlbPlayerIdGlobal"};

}  // namespace qbrevand_client
