// qbrevand_fw_full_cone_session: the firewall's full-cone sessions.
#include "qbrevand_client/firewall/fw_full_cone_session.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwFullConeSession = firewallObject("qbrevand_fw_full_cone_session", Role::Status, "FwFullConeSession",
                                                     qbrevand_client::FwFullConeSessionClient);

}  // namespace

const Object& resourceFwFullConeSession() { return kFwFullConeSession; }

}  // namespace qbrevand
