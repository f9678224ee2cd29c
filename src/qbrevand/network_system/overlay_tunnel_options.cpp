// qbrevand_overlay_tunnel_options: the overlay-tunnel options, a settings object
// that stays in state when a read gets nothing back.
#include "qbrevand_client/network_system/overlay_tunnel_options.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kOverlayTunnelOptions =
    keptSettings("qbrevand_overlay_tunnel_options", qbrevand_client::OverlayTunnelOptionsClient, "options",
                 "resourceOverlayTunnelOptions");

}  // namespace

const Object& resourceOverlayTunnelOptions() { return kOverlayTunnelOptions; }

}  // namespace qbrevand
