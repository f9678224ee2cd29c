// qbrevand_fw_clear_session_filter: sets the firewall's clear-session filter.
#include "qbrevand_client/firewall/fw_clear_session_filter.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwClearSessionFilter =
    firewallObject("qbrevand_fw_clear_session_filter", Role::Action, "FwClearSessionFilter",
                   qbrevand_client::FwClearSessionFilterClient);

}  // namespace

const Object& resourceFwClearSessionFilter() { return kFwClearSessionFilter; }

}  // namespace qbrevand
