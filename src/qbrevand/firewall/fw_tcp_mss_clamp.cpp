// qbrevand_fw_tcp_mss_clamp: clamping of the TCP maximum segment size.
#include "qbrevand_client/firewall/fw_tcp_mss_clamp.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwTcpMssClamp =
    firewallObject("qbrevand_fw_tcp_mss_clamp", Role::Settings, "FwTcpMssClamp", qbrevand_client::FwTcpMssClampClient);

}  // namespace

const Object& resourceFwTcpMssClamp() { return kFwTcpMssClamp; }

}  // namespace qbrevand
