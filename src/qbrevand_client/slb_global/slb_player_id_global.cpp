// The player-id settings: record and client operations (log-only style).
#include "qbrevand_client/slb_global/slb_player_id_global.h"

#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Lists the keys and value kinds of the player-id settings, wraps them in one envelope and binds
// that to a client. On/off settings such as "force-passive" go as Int, not as a boolean.
constexpr Record PlayerIdGlobalInstance({
    {"min-expiration", Int},
    {"pkt-activity-expiration", Int},
    {"force-passive", Int},
    {"abs-max-expiration", Int},
    ListOf("sampling-enable", SamplingEnable),
    {"enforcement-timer", Int},
    {"enable-64bit-player-id", Int},
});

constexpr Record PlayerIdGlobal({BlockOf("player-id-global", PlayerIdGlobalInstance)});

}  // namespace

// No field is a Key, so the read path is fixed and has no {name} part.
constexpr ObjectClient SlbPlayerIdGlobalClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/player-id-global", .read = "slb/player-id-global/"},
    .envelope = &PlayerIdGlobal,
    .name = "SlbPlayerIdGlobal"};

}  // namespace qbrevand_client
