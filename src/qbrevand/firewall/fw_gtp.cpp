// qbrevand_fw_gtp: the firewall's GTP setting.
#include "qbrevand_client/firewall/fw_gtp.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwGtp = firewallObject("qbrevand_fw_gtp", Role::Settings, "FwGtp", qbrevand_client::FwGtpClient);

}  // namespace

const Object& resourceFwGtp() { return kFwGtp; }

}  // namespace qbrevand
