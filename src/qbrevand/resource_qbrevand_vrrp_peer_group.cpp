// qbrevand_vrrp_peer_group: the VRRP peers of this appliance, a settings object.
#include "qbrevand/engine.h"
#include "qbrevand_client/VrrpPeerGroup.h"

namespace qbrevand {
namespace {

// Leaves .missing and .idAfterPost unset, unlike the session-sync object. direct() adds no blank
// between text and value, so an id of 7 is logged as "No vrrp PeerGroup found7".
const Object kVrrpPeerGroup{
    .type = "qbrevand_vrrp_peer_group",
    .kind = Kind::Settings,
    .client = &qbrevand_client::VrrpPeerGroupClient,
    .trace =
        {
            .create = {"[INFO] Creating vrrp PeerGroup (Inside resourceVrrpPeerGroupCreate)"},
            .read = {"[INFO] Reading vrrp PeerGroup (Inside resourceVrrpPeerGroupRead)"},
            .notFound = direct("[INFO] No vrrp PeerGroup found", Arg::Id),
        },
    .createBeforeHostCheck = true,
};

}  // namespace

// Builds the resource from the constant above, which refers to its client by address.
tfkit::Resource resourceVrrpPeerGroup() { return resource(kVrrpPeerGroup); }

}  // namespace qbrevand
