// qbrevand_slb_player_id_global: the player-id settings, once per appliance.
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The scalar settings are all Int, "force-passive" and "enable-64bit-player-id" included, so these
// two travel as numbers and not as JSON booleans.
constexpr Record PlayerIdGlobalInstance({
    {"min-expiration", Int},
    {"pkt-activity-expiration", Int},
    {"force-passive", Int},
    {"abs-max-expiration", Int},
    ListOf("sampling-enable", SamplingEnable),
    {"enforcement-timer", Int},
    {"enable-64bit-player-id", Int},
});

// The settings sit one level down, under "player-id-global".
constexpr Record PlayerIdGlobal({BlockOf("player-id-global", PlayerIdGlobalInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/player-id-global", .read = "slb/player-id-global/"},
                               .envelope = &PlayerIdGlobal,
                               .name = "SlbPlayerIdGlobal"};

}  // namespace

namespace objects {

// The descriptor is written out because logOnlyStatistics serves objects that hold nothing but
// counter groups, and this one has settings too. No key is given, since the appliance holds a
// single instance.
extern constexpr Object slb_player_id_global = checked({
    .type = "qbrevand_slb_player_id_global",
    .role = Role::Settings,
    .client = &kClient,
    .trace = settingsStemTrace("SlbPlayerIdGlobal", "resourceSlbPlayerIdGlobal"),
    .missing = Missing::ClearSilently,
});

}  // namespace objects
}  // namespace qbrevand
