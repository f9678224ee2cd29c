// The appliance-wide overlay-tunnel options (echoing style); a read also logs
// the raw reply.
#include "qbrevand_client/network_system/overlay_tunnel_options.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The uuid carries no Unread flag here, unlike in many of the other settings records.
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

}  // namespace

// bareReply keeps its default of false, so replies decode as the whole Options envelope, not as
// the bare record. The stem "Options" gives the operation names GetOptions and PostOptions.
constexpr ObjectClient OverlayTunnelOptionsClient{
    .style = Style::Echoing,
    .urls = {.post = "overlay-tunnel/options", .read = "overlay-tunnel/options"},
    .envelope = &Options,
    .name = "Options",
    .lines = {
        .readRawTitle = "Options instance from Read",
    }};

}  // namespace qbrevand_client
