// qbrevand_fw_alg_pptp: the firewall's PPTP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_pptp.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwAlgPptp =
    firewallObject("qbrevand_fw_alg_pptp", Role::Settings, "FwAlgPptp", qbrevand_client::FwAlgPptpClient);

}  // namespace

const Object& resourceFwAlgPptp() { return kFwAlgPptp; }

}  // namespace qbrevand
