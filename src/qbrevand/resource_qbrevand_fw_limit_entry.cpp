// qbrevand_fw_limit_entry: the firewall's limit entries.
#include "qbrevand/firewall.h"
#include "qbrevand_client/FwLimitEntry.h"

namespace qbrevand {
namespace {

constexpr Object kFwLimitEntry =
    firewallObject("qbrevand_fw_limit_entry", FwKind::Status, "FwLimitEntry", qbrevand_client::FwLimitEntryClient);

}  // namespace

const Object& resourceFwLimitEntry() { return kFwLimitEntry; }

}  // namespace qbrevand
