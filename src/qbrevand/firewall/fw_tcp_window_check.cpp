// qbrevand_fw_tcp_window_check: the TCP window check.
#include "qbrevand_client/firewall/fw_tcp_window_check.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwTcpWindowCheck = firewallObject("qbrevand_fw_tcp_window_check", Role::Settings, "FwTcpWindowCheck",
                                                    qbrevand_client::FwTcpWindowCheckClient);

}  // namespace

const Object& resourceFwTcpWindowCheck() { return kFwTcpWindowCheck; }

}  // namespace qbrevand
