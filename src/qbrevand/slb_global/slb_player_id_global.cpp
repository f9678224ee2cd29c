// qbrevand_slb_player_id_global: the player-id settings, once per appliance.
#include "qbrevand_client/slb_global/slb_player_id_global.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

constexpr Object kPlayerId{
    .type = "qbrevand_slb_player_id_global",
    .role = Role::Settings,
    .client = &qbrevand_client::SlbPlayerIdGlobalClient,
    .trace = settingsStemTrace("SlbPlayerIdGlobal", "resourceSlbPlayerIdGlobal"),
    .missing = Missing::ClearSilently,
};

}  // namespace

const Object& resourceSlbPlayerIdGlobal() { return kPlayerId; }

}  // namespace qbrevand
