// qbrevand_fw_local_log: local logging of the firewall.
#include "qbrevand_client/firewall/fw_local_log.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwLocalLog =
    firewallObject("qbrevand_fw_local_log", Role::Settings, "FwLocalLog", qbrevand_client::FwLocalLogClient);

}  // namespace

const Object& resourceFwLocalLog() { return kFwLocalLog; }

}  // namespace qbrevand
