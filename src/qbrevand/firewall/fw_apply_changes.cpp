// qbrevand_fw_apply_changes: applies the firewall's pending changes.
#include "qbrevand_client/firewall/fw_apply_changes.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwApplyChanges =
    firewallObject("qbrevand_fw_apply_changes", Role::Action, "FwApplyChanges", qbrevand_client::FwApplyChangesClient);

}  // namespace

const Object& resourceFwApplyChanges() { return kFwApplyChanges; }

}  // namespace qbrevand
