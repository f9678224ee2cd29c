// qbrevand_fw_top_k_rules: the firewall's top-K rules.
//
// The firewall's top-K rules: a status object, posted once with an empty record.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/firewall/fw_status_record.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwTopKRules({BlockOf("top-k-rules-instance", FwStatusRecord)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/top-k-rules", .read = "fw/top-k-rules/"}, .envelope = &FwTopKRules, .name = "FwTopKRules"};

}  // namespace

namespace objects {

extern constexpr Object fw_top_k_rules =
    checked(firewallObject("qbrevand_fw_top_k_rules", Role::Status, "FwTopKRules", kClient));

}  // namespace objects
}  // namespace qbrevand
