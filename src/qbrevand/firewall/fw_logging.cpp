// qbrevand_fw_logging: firewall logging.
#include "qbrevand_client/firewall/fw_logging.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwLogging =
    firewallObject("qbrevand_fw_logging", Role::Settings, "FwLogging", qbrevand_client::FwLoggingClient);

}  // namespace

const Object& resourceFwLogging() { return kFwLogging; }

}  // namespace qbrevand
