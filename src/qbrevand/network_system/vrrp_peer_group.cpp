// qbrevand_vrrp_peer_group: the VRRP peers of this appliance, a settings object.
#include "qbrevand_client/network_system/vrrp_peer_group.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kVrrpPeerGroup = echoingSettings("qbrevand_vrrp_peer_group", qbrevand_client::VrrpPeerGroupClient,
                                                  "vrrp PeerGroup", "resourceVrrpPeerGroup");

}  // namespace

const Object& resourceVrrpPeerGroup() { return kVrrpPeerGroup; }

}  // namespace qbrevand
