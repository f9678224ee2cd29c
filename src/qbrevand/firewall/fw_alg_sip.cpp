// qbrevand_fw_alg_sip: the firewall's SIP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_sip.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwAlgSip =
    firewallObject("qbrevand_fw_alg_sip", Role::Settings, "FwAlgSip", qbrevand_client::FwAlgSipClient);

}  // namespace

const Object& resourceFwAlgSip() { return kFwAlgSip; }

}  // namespace qbrevand
