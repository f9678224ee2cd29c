// qbrevand_fw_tcp_reset_on_error: the TCP reset on error.
#include "qbrevand_client/firewall/fw_tcp_reset_on_error.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwTcpResetOnError = firewallObject("qbrevand_fw_tcp_reset_on_error", Role::Settings,
                                                     "FwTcpResetOnError", qbrevand_client::FwTcpResetOnErrorClient);

}  // namespace

const Object& resourceFwTcpResetOnError() { return kFwTcpResetOnError; }

}  // namespace qbrevand
