// qbrevand_fw_alg_icmp: the firewall's ICMP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_icmp.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwAlgIcmp =
    firewallObject("qbrevand_fw_alg_icmp", Role::Settings, "FwAlgIcmp", qbrevand_client::FwAlgIcmpClient);

}  // namespace

const Object& resourceFwAlgIcmp() { return kFwAlgIcmp; }

}  // namespace qbrevand
