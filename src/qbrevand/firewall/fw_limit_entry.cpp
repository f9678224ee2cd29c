// qbrevand_fw_limit_entry: the firewall's limit entries.
#include "qbrevand_client/firewall/fw_limit_entry.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwLimitEntry =
    firewallObject("qbrevand_fw_limit_entry", Role::Status, "FwLimitEntry", qbrevand_client::FwLimitEntryClient);

}  // namespace

const Object& resourceFwLimitEntry() { return kFwLimitEntry; }

}  // namespace qbrevand
