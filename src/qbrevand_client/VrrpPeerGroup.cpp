// The VRRP peers of this appliance (echoing style).
#include "qbrevand_client/VrrpPeerGroup.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

const RecordType IPPeerAddressCfg{{"ip-peer-address", Text}};

const RecordType Ipv6PeerAddressCfg{{"ipv6-peer-address", Text}};

// The two address families differ: the IPv6 list is marked WhenSet, so it goes out only when the
// configuration gives it, while the IPv4 list has no such mark.
const RecordType Peer{
    ListOf("ip-peer-address-cfg", IPPeerAddressCfg),
    ListOf("ipv6-peer-address-cfg", Ipv6PeerAddressCfg, WhenSet),
};

// The uuid here lacks the Unread mark that it has in the session-sync record.
const RecordType PeerGroupInstance{
    BlockOf("peer", Peer),
    {"uuid", Text},
};

const RecordType PeerGroup{BlockOf("peer-group", PeerGroupInstance)};

}  // namespace

const ObjectClient VrrpPeerGroupClient{
    .style = Style::Echoing,
    .path = "quenra/peer-group",
    .envelope = &PeerGroup,
    .name = "VrrpPeerGroup"};

}  // namespace qbrevand_client
