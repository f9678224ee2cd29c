// qbrevand_fw_helper_sessions: helper sessions.
#include "qbrevand_client/firewall/fw_helper_sessions.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwHelperSessions = firewallObject("qbrevand_fw_helper_sessions", Role::Settings, "FwHelperSessions",
                                                    qbrevand_client::FwHelperSessionsClient);

}  // namespace

const Object& resourceFwHelperSessions() { return kFwHelperSessions; }

}  // namespace qbrevand
