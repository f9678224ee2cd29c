// qbrevand_fw_global: the firewall's global settings, one per appliance.
#include "qbrevand_client/firewall/fw_global.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwGlobal =
    firewallObject("qbrevand_fw_global", Role::Settings, "FwGlobal", qbrevand_client::FwGlobalClient);

}  // namespace

const Object& resourceFwGlobal() { return kFwGlobal; }

}  // namespace qbrevand
