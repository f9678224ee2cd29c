// qbrevand_fw_top_k_rules: the firewall's top-K rules.
#include "qbrevand_client/firewall/fw_top_k_rules.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwTopKRules =
    firewallObject("qbrevand_fw_top_k_rules", Role::Status, "FwTopKRules", qbrevand_client::FwTopKRulesClient);

}  // namespace

const Object& resourceFwTopKRules() { return kFwTopKRules; }

}  // namespace qbrevand
