// qbrevand_overlay_tunnel_vtep: an overlay-tunnel end point, keyed by its number.
//
// Overlay-tunnel end points, keyed by number (echoing style); created with a POST
// to the collection URL followed by "/".
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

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

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "overlay-tunnel/vtep/", .item = "overlay-tunnel/vtep/{id2}"},
                               .envelope = &Vtep,
                               .name = "Vtep"};

}  // namespace

namespace objects {

extern constexpr Object overlay_tunnel_vtep = checked({
    .type = "qbrevand_overlay_tunnel_vtep",
    .role = Role::Keyed,
    .key = {"id2"},
    .client = &kClient,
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
});

}  // namespace objects
}  // namespace qbrevand
