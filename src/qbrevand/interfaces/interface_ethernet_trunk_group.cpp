// qbrevand_interface_ethernet_trunk_group: an Ethernet port's trunk group,
// keyed by its trunk number and the port's number ("3,5": trunk 3 of port 5).
//
// An Ethernet port's trunk group (log-only style): a keyed object in the
// collection below the port, named by its trunk number and the port's
// `ifnum`, which is in the URL only.
#include "qbrevand/interfaces/interface_blocks.h"
#include "qbrevand/interfaces/interface_trace.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record EthernetTrunkGroup({BlockOf("trunk-group", EthernetTrunkGroupInstance)});

// The identifier is the trunk number, "," and the port's number.
constexpr ObjectClient kClient{.urls = {.post = "interface/ethernet/{ifnum}/trunk-group",
                                        .item = "interface/ethernet/{ifnum}/trunk-group/{trunk_number}"},
                               .envelope = &EthernetTrunkGroup,
                               .name = "InterfaceEthernetTrunkGroup"};

// The lines about one trunk group name its trunk number alone.
constexpr Trace trunkGroupTrace() {
  Trace t = interfaceTrace("InterfaceEthernetTrunkGroup", "resourceInterfaceEthernetTrunkGroup");
  t.fetching.arg = t.notFound.arg = t.del.arg = Arg::IdHead;
  return t;
}

}  // namespace

namespace objects {

extern constexpr Object interface_ethernet_trunk_group = checked({
    .type = "qbrevand_interface_ethernet_trunk_group",
    .role = Role::Keyed,
    .key = {.parts = {"trunk_number", "ifnum"}, .separator = ","},
    .client = &kClient,
    .trace = trunkGroupTrace(),
    .deleteFailure = {.sharedLog = true, .names = Arg::IdHead},
});

}  // namespace objects
}  // namespace qbrevand
