// qbrevand_interface_ethernet_trunk_group: an Ethernet port's trunk group,
// keyed by its trunk number and the port's number ("3,5": trunk 3 of port 5).
#include "qbrevand_client/interfaces/interface_ethernet_trunk_group.h"
#include "qbrevand/engine.h"
#include "qbrevand/interfaces/interface_trace.h"

namespace qbrevand {
namespace {

// The lines about one trunk group name its trunk number alone.
constexpr Trace trunkGroupTrace() {
  Trace t = interfaceTrace("InterfaceEthernetTrunkGroup", "resourceInterfaceEthernetTrunkGroup");
  t.fetching.arg = t.notFound.arg = t.del.arg = Arg::IdHead;
  return t;
}

constexpr Object kInterfaceEthernetTrunkGroup{
    .type = "qbrevand_interface_ethernet_trunk_group",
    .role = Role::Keyed,
    .key = {.parts = {"trunk_number", "ifnum"}, .separator = ","},
    .client = &qbrevand_client::InterfaceEthernetTrunkGroupClient,
    .trace = trunkGroupTrace(),
    .deleteFailure = {.sharedLog = true, .names = Arg::IdHead},
};

}  // namespace

const Object& resourceInterfaceEthernetTrunkGroup() { return kInterfaceEthernetTrunkGroup; }

}  // namespace qbrevand
