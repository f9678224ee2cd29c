// An Ethernet port's trunk group (log-only style): a keyed object in the
// collection below the port, named by its trunk number and the port's
// `ifnum`, which is in the URL only.
#include "qbrevand_client/interfaces/interface_ethernet_trunk_group.h"

#include "qbrevand_client/interfaces/interface_blocks.h"

namespace qbrevand_client {
namespace {

constexpr Record EthernetTrunkGroup({BlockOf("trunk-group", EthernetTrunkGroupInstance)});

}  // namespace

// The identifier is the trunk number, "," and the port's number.
constexpr ObjectClient InterfaceEthernetTrunkGroupClient{
    .urls = {.post = "interface/ethernet/{ifnum}/trunk-group",
             .item = "interface/ethernet/{ifnum}/trunk-group/{trunk_number}"},
    .envelope = &EthernetTrunkGroup,
    .name = "InterfaceEthernetTrunkGroup"};

}  // namespace qbrevand_client
