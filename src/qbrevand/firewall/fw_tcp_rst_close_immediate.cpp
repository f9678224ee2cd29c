// qbrevand_fw_tcp_rst_close_immediate: closing a connection at once on a TCP reset.
#include "qbrevand_client/firewall/fw_tcp_rst_close_immediate.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwTcpRstCloseImmediate =
    firewallObject("qbrevand_fw_tcp_rst_close_immediate", Role::Settings, "FwTcpRstCloseImmediate",
                   qbrevand_client::FwTcpRstCloseImmediateClient);

}  // namespace

const Object& resourceFwTcpRstCloseImmediate() { return kFwTcpRstCloseImmediate; }

}  // namespace qbrevand
