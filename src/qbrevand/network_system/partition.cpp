// qbrevand_partition: a partition of the appliance, keyed by its number.
//
// Partitions of the appliance, keyed by number (echoing style).
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// A partition's body is one record holding two nested blocks, wrapped in the "partition" envelope.
// The client pairs that envelope with a collection URL and an item URL, and the keyed descriptor
// uses the partition's number to go from one to the other.
constexpr Record SharedVlan({
    {"mgmt-floating-ip-address", Text},
    {"vrid", Int},
    {"vlan", Int},
    {"uuid", Text, Unread},
});

constexpr Record Template({
    {"resource-accounting", Text},
    {"uuid", Text, Unread},
});

// The number travels as "id" in the body, while the item URL and the descriptor's key call it id2.
// Both spellings mean the same value and have to stay in step.
constexpr Record PartitionInstance({
    {"uuid", Text, Unread},
    {"user-tag", Text},
    {"partition-name", Text},
    BlockOf("shared-vlan", SharedVlan),
    BlockOf("template", Template),
    {"application-type", Text},
    {"id", Int, Key},
});

constexpr Record Partition({BlockOf("partition", PartitionInstance)});

// Partition 3, for example, is posted to "partition" and afterwards addressed at "partition/3".
constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "partition", .item = "partition/{id2}"},
                               .envelope = &Partition,
                               .name = "Partition"};

}  // namespace

namespace objects {

// The create and update lines print the key from the configuration, while the fetching, not-found
// and delete lines print the identifier held in state.
extern constexpr Object partition = checked({
    .type = "qbrevand_partition",
    .role = Role::Keyed,
    .key = {"id2"},
    .client = &kClient,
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
});

}  // namespace objects
}  // namespace qbrevand
