// qbrevand_vrrp_peer_group: the VRRP peers of this appliance, a settings object.
//
// The VRRP peers of this appliance (echoing style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record IPPeerAddressCfg({{"ip-peer-address", Text}});

constexpr Record Ipv6PeerAddressCfg({{"ipv6-peer-address", Text}});

constexpr Record Peer({
    ListOf("ip-peer-address-cfg", IPPeerAddressCfg),
    ListOf("ipv6-peer-address-cfg", Ipv6PeerAddressCfg, WhenSet),
});

constexpr Record PeerGroupInstance({
    BlockOf("peer", Peer),
    {"uuid", Text},
});

constexpr Record PeerGroup({BlockOf("peer-group", PeerGroupInstance)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "quenra/peer-group", .read = "quenra/peer-group"},
                               .envelope = &PeerGroup,
                               .name = "VrrpPeerGroup"};

}  // namespace

namespace objects {

extern constexpr Object vrrp_peer_group =
    checked(echoingSettings("qbrevand_vrrp_peer_group", kClient, "vrrp PeerGroup", "resourceVrrpPeerGroup"));

}  // namespace objects
}  // namespace qbrevand
