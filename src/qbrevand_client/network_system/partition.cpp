// Partitions of the appliance, keyed by number (echoing style).
#include "qbrevand_client/network_system/partition.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// A nested block with its own uuid, apart from the uuid of the partition that holds it.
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

// The number in id is the key; partition-name is an ordinary field and plays no part in the URL.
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

}  // namespace

// The placeholder is matched against the names in the ObjectKey, not against the wire name id, so
// it must stay {id2} as long as the key part is called that. Identifier 7 then gives "partition/7"
// for Get, Put and Delete.
constexpr ObjectClient PartitionClient{.style = Style::Echoing,
                                       .urls = {.post = "partition", .item = "partition/{id2}"},
                                       .envelope = &Partition,
                                       .name = "Partition"};

}  // namespace qbrevand_client
