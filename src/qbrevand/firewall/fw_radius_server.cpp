// qbrevand_fw_radius_server: the firewall's RADIUS server.
#include "qbrevand_client/firewall/fw_radius_server.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwRadiusServer = firewallObject("qbrevand_fw_radius_server", Role::Settings, "FwRadiusServer",
                                                  qbrevand_client::FwRadiusServerClient);

}  // namespace

const Object& resourceFwRadiusServer() { return kFwRadiusServer; }

}  // namespace qbrevand
