// The firewall's top-K rules: a status object, posted once with an empty record.
#include "qbrevand_client/firewall/fw_top_k_rules.h"

#include "qbrevand_client/firewall/fw_status_record.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwTopKRules({BlockOf("top-k-rules-instance", FwStatusRecord)});

}  // namespace

constexpr ObjectClient FwTopKRulesClient{
    .urls = {.post = "fw/top-k-rules", .read = "fw/top-k-rules/"}, .envelope = &FwTopKRules, .name = "FwTopKRules"};

}  // namespace qbrevand_client
