// qbrevand_overlay_tunnel_options: the overlay-tunnel options, a settings object
// that stays in state when a read gets nothing back.
//
// The appliance-wide overlay-tunnel options (echoing style); a read also logs
// the raw reply.
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record OptionsInstance({
    {"nvgre-key-mode-lower24", Int},
    {"uuid", Text},
    {"tcp-mss-adjust-disable", Int},
    {"gateway-mac", Text},
    {"ip-dscp-preserve", Int},
    {"nvgre-disable-flow-id", Int},
    {"vxlan-dest-port", Int},
});

constexpr Record Options({BlockOf("options", OptionsInstance)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "overlay-tunnel/options", .read = "overlay-tunnel/options"},
                               .envelope = &Options,
                               .name = "Options",
                               .lines = {
                                   .readRawTitle = "Options instance from Read",
                               }};

}  // namespace

namespace objects {

extern constexpr Object overlay_tunnel_options =
    checked(keptSettings("qbrevand_overlay_tunnel_options", kClient, "options", "resourceOverlayTunnelOptions"));

}  // namespace objects
}  // namespace qbrevand
