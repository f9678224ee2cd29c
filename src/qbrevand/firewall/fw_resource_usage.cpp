// qbrevand_fw_resource_usage: the firewall's resource usage.
#include "qbrevand_client/firewall/fw_resource_usage.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwResourceUsage = firewallObject("qbrevand_fw_resource_usage", Role::Status, "FwResourceUsage",
                                                   qbrevand_client::FwResourceUsageClient);

}  // namespace

const Object& resourceFwResourceUsage() { return kFwResourceUsage; }

}  // namespace qbrevand
