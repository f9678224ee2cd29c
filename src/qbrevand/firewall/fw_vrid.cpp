// qbrevand_fw_vrid: the firewall's VRID.
#include "qbrevand_client/firewall/fw_vrid.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwVrid = firewallObject("qbrevand_fw_vrid", Role::Settings, "FwVrid", qbrevand_client::FwVridClient);

}  // namespace

const Object& resourceFwVrid() { return kFwVrid; }

}  // namespace qbrevand
