// qbrevand_fw_gtp_v0: GTP version 0.
#include "qbrevand_client/firewall/fw_gtp_v0.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwGtpV0 =
    firewallObject("qbrevand_fw_gtp_v0", Role::Settings, "FwGtpV0", qbrevand_client::FwGtpV0Client);

}  // namespace

const Object& resourceFwGtpV0() { return kFwGtpV0; }

}  // namespace qbrevand
