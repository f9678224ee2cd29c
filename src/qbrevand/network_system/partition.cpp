// qbrevand_partition: a partition of the appliance, keyed by its number.
#include "qbrevand_client/network_system/partition.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kPartition{
    .type = "qbrevand_partition",
    .role = Role::Keyed,
    .key = {"id2"},
    .client = &qbrevand_client::PartitionClient,
    .trace =
        {
            .create = direct("[INFO] Creating partition (Inside resourcePartitionCreate    ", Arg::Key),
            .read = {"[INFO] Reading partition (Inside resourcePartitionRead)"},
            .fetching = direct("[INFO] Fetching partition Read", Arg::Id),
            .notFound = direct("[INFO] No partition found ", Arg::Id),
            .update = direct("[INFO] Modifying partition (Inside resourcePartitionUpdate    ", Arg::Key),
            .del = direct("[INFO] Deleting partition (Inside resourcePartitionDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "partition"},
};

}  // namespace

const Object& resourceOverlayTunnelPartition() { return kPartition; }

}  // namespace qbrevand
