// The VRRP peers of this appliance (echoing style).
#include "qbrevand_client/network_system/vrrp_peer_group.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Each address is wrapped in a one-field record because the lists in Peer hold records, not plain
// text.
constexpr Record IPPeerAddressCfg({{"ip-peer-address", Text}});

constexpr Record Ipv6PeerAddressCfg({{"ipv6-peer-address", Text}});

// The IPv6 list goes out only when configured; the IPv4 list has no such flag.
constexpr Record Peer({
    ListOf("ip-peer-address-cfg", IPPeerAddressCfg),
    ListOf("ipv6-peer-address-cfg", Ipv6PeerAddressCfg, WhenSet),
});

constexpr Record PeerGroupInstance({
    BlockOf("peer", Peer),
    {"uuid", Text},
});

// An IPv4 peer lies at peer-group, then peer, then an entry of ip-peer-address-cfg, then
// ip-peer-address.
constexpr Record PeerGroup({BlockOf("peer-group", PeerGroupInstance)});

}  // namespace

constexpr ObjectClient VrrpPeerGroupClient{.style = Style::Echoing,
                                           .urls = {.post = "quenra/peer-group", .read = "quenra/peer-group"},
                                           .envelope = &PeerGroup,
                                           .name = "VrrpPeerGroup"};

}  // namespace qbrevand_client
