// qbrevand_fw_app: counter sampling of the firewall's applications.
#include "qbrevand_client/firewall/fw_app.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwApp = firewallObject("qbrevand_fw_app", Role::Settings, "FwApp", qbrevand_client::FwAppClient);

}  // namespace

const Object& resourceFwApp() { return kFwApp; }

}  // namespace qbrevand
