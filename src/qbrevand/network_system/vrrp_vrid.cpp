// qbrevand_vrrp_vrid: a VRRP virtual router, keyed by its number.
#include "qbrevand_client/network_system/vrrp_vrid.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kVrrpVrid{
    .type = "qbrevand_vrrp_vrid",
    .role = Role::Keyed,
    .key = {"vrid_val"},
    .client = &qbrevand_client::VrrpVridClient,
    .trace =
        {
            .create = {"[INFO] Creating vrrp vrid (Inside resourceVrrpVridCreate)"},
            .read = {"[INFO] Reading vrrp vrid (Inside resourceVrrpVridRead)"},
            .fetching = direct("[INFO] Fetching vrrp vrid", Arg::Id),
            .notFound = {"[INFO] No vrrp vrid found"},
            .update = direct("[INFO] Modifying vrrp vrid   (Inside resourceVrrpVridUpdate ", Arg::Key),
            .del = direct("[INFO] Deleting vrrp vrid (Inside resourceVrrpVridDelete) ", Arg::Id),
        },
    .createBeforeHostCheck = true,
    .deleteFailure =
        {
            .subject = "vrrp vrid",
            .sharedLog = true,
        },
};

}  // namespace

const Object& resourceVrrpVrid() { return kVrrpVrid; }

}  // namespace qbrevand
