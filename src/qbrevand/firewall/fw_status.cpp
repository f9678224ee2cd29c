// qbrevand_fw_status: the firewall's status.
#include "qbrevand_client/firewall/fw_status.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwStatus =
    firewallObject("qbrevand_fw_status", Role::Status, "FwStatus", qbrevand_client::FwStatusClient);

}  // namespace

const Object& resourceFwStatus() { return kFwStatus; }

}  // namespace qbrevand
