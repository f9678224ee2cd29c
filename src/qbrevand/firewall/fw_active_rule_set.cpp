// qbrevand_fw_active_rule_set: the active rule set.
#include "qbrevand_client/firewall/fw_active_rule_set.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwActiveRuleSet = firewallObject("qbrevand_fw_active_rule_set", Role::Settings, "FwActiveRuleSet",
                                                   qbrevand_client::FwActiveRuleSetClient);

}  // namespace

const Object& resourceFwActiveRuleSet() { return kFwActiveRuleSet; }

}  // namespace qbrevand
