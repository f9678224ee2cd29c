// Overlay-tunnel end points, keyed by number (echoing style); created with a POST
// to the collection URL followed by "/".
#include "qbrevand_client/network_system/overlay_tunnel_vtep.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

constexpr Record VniList({
    {"segment", Int},
    {"uuid", Text, Unread},
});

// The source address is the appliance's; it goes out only when configured.
constexpr Record SourceIPAddress({
    {"ip-address", Text, WhenSet},
    {"uuid", Text, Unread},
    ListOf("vni-list", VniList, WhenSet),
});

constexpr Record HostList({
    {"destination-vtep", Text},
    {"ip-addr", Text},
    {"overlay-mac-addr", Text},
    {"vni", Int},
    {"uuid", Text},
});

constexpr Record DestinationIPAddressList({
    {"uuid", Text},
    {"ip-address", Text},
    ListOf("vni-list", VniList, WhenSet),
    {"user-tag", Text},
    {"encap", Text},
});

constexpr Record VtepInstance({
    {"uuid", Text},
    {"user-tag", Text},
    ListOf("sampling-enable", SamplingEnable),
    BlockOf("source-ip-address", SourceIPAddress),
    {"encap", Text},
    ListOf("host-list", HostList),
    {"id", Int, Key},
    ListOf("destination-ip-address-list", DestinationIPAddressList),
});

constexpr Record Vtep({BlockOf("vtep", VtepInstance)});

}  // namespace

constexpr ObjectClient OverlayTunnelVtepClient{
    .style = Style::Echoing,
    .urls = {.post = "overlay-tunnel/vtep/", .item = "overlay-tunnel/vtep/{id2}"},
    .envelope = &Vtep,
    .name = "Vtep"};

}  // namespace qbrevand_client
