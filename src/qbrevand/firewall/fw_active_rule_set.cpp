// qbrevand_fw_active_rule_set: the active rule set.
//
// The active rule set. Its name names no object: a new name is sent to
// the same settings, and the identifier stays "49".
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwActiveRuleSetInstance({
    {"name", Text},
    {"override-nat-aging", Int},
    {"session-aging", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwActiveRuleSet({BlockOf("active-rule-set-instance", FwActiveRuleSetInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/active-rule-set", .read = "fw/active-rule-set/"},
                               .envelope = &FwActiveRuleSet,
                               .name = "FwActiveRuleSet"};

}  // namespace

namespace objects {

extern constexpr Object fw_active_rule_set =
    checked(firewallObject("qbrevand_fw_active_rule_set", Role::Settings, "FwActiveRuleSet", kClient));

}  // namespace objects
}  // namespace qbrevand
