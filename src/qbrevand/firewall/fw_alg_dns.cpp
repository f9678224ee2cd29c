// qbrevand_fw_alg_dns: the firewall's DNS application-level gateway.
#include "qbrevand_client/firewall/fw_alg_dns.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwAlgDns =
    firewallObject("qbrevand_fw_alg_dns", Role::Settings, "FwAlgDns", qbrevand_client::FwAlgDnsClient);

}  // namespace

const Object& resourceFwAlgDns() { return kFwAlgDns; }

}  // namespace qbrevand
