// qbrevand_fw_service_group: a firewall service group, keyed by its name, with its members.
#include "qbrevand_client/firewall/fw_service_group.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwServiceGroup =
    firewallObject("qbrevand_fw_service_group", Role::Keyed, "FwServiceGroup", qbrevand_client::FwServiceGroupClient);

}  // namespace

const Object& resourceFwServiceGroup() { return kFwServiceGroup; }

}  // namespace qbrevand
