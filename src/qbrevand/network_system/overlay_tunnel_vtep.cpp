// qbrevand_overlay_tunnel_vtep: an overlay-tunnel end point, keyed by its number.
#include "qbrevand_client/network_system/overlay_tunnel_vtep.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kVtep{
    .type = "qbrevand_overlay_tunnel_vtep",
    .role = Role::Keyed,
    .key = {"id2"},
    .client = &qbrevand_client::OverlayTunnelVtepClient,
    .trace =
        {
            .create = direct("[INFO] Creating vtep (Inside resourceVtepCreate    ", Arg::Key),
            .read = {"[INFO] Reading Vtep (Inside resourceVtepRead)"},
            .fetching = direct("[INFO] Fetching Vtep Read", Arg::Id),
            .notFound = direct("[INFO] No vtep found ", Arg::Id),
            .update = direct("[INFO] Modifying Vtep (Inside resourceVtepUpdate    ", Arg::Key),
            .del = direct("[INFO] Deleting vtep (Inside resourceVtepDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "vtep"},
};

}  // namespace

const Object& resourceOverlayTunnelVtep() { return kVtep; }

}  // namespace qbrevand
