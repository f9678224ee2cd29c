// qbrevand_fw_system_status: the firewall's system status.
#include "qbrevand_client/firewall/fw_system_status.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwSystemStatus =
    firewallObject("qbrevand_fw_system_status", Role::Status, "FwSystemStatus", qbrevand_client::FwSystemStatusClient);

}  // namespace

const Object& resourceFwSystemStatus() { return kFwSystemStatus; }

}  // namespace qbrevand
