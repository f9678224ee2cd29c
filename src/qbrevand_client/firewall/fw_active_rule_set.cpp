// The active rule set. Its name names no object: a new name is sent to
// the same settings, and the identifier stays "49".
#include "qbrevand_client/firewall/fw_active_rule_set.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwActiveRuleSetInstance({
    {"name", Text},
    {"override-nat-aging", Int},
    {"session-aging", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwActiveRuleSet({BlockOf("active-rule-set-instance", FwActiveRuleSetInstance)});

}  // namespace

constexpr ObjectClient FwActiveRuleSetClient{.urls = {.post = "fw/active-rule-set", .read = "fw/active-rule-set/"},
                                             .envelope = &FwActiveRuleSet,
                                             .name = "FwActiveRuleSet"};

}  // namespace qbrevand_client
