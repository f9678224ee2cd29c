// qbrevand_overlay_tunnel_options: the overlay-tunnel options, a settings object
// that stays in state when a read gets nothing back.
#include "qbrevand/engine.h"
#include "qbrevand_client/OverlayTunnelOptions.h"

namespace qbrevand {
namespace {

const Object kOverlayTunnelOptions{
    .type = "qbrevand_overlay_tunnel_options",
    .kind = Kind::Settings,
    .client = &qbrevand_client::OverlayTunnelOptionsClient,
    .trace =
        {
            .create = {"[INFO] Creating options (Inside resourceOverlayTunnelOptionsCreate)"},
            .read = {"[INFO] Reading options (Inside resourceOverlayTunnelOptionsRead)"},
            .notFound = {"[INFO] No options found"},
        },
    .createBeforeHostCheck = true,
    .missing = Missing::Keep,
};

}  // namespace

tfkit::Resource resourceOverlayTunnelOptions() { return resource(kOverlayTunnelOptions); }

}  // namespace qbrevand
