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

// The key's attributes, in the order the identifier holds them.
constexpr std::string_view kKeyParts[]{"trunk_number", "ifnum"};

constexpr Object kInterfaceEthernetTrunkGroup{
    .type = "qbrevand_interface_ethernet_trunk_group",
    .kind = Kind::Keyed,
    .client = &qbrevand_client::InterfaceEthernetTrunkGroupClient,
    .trace = trunkGroupTrace(),
    .deleteFailure =
        {
            .sharedLog = true,
            .line =
                [](const std::string& id, const std::string& error) {
                  std::string trunk = id.substr(0, id.find(','));
                  return "[ERROR] Unable to Delete resource instance  (" + trunk + ") (" + error + ")";
                },
        },
    .keyParts = kKeyParts,
};

}  // namespace

const Object& resourceInterfaceEthernetTrunkGroup() { return kInterfaceEthernetTrunkGroup; }

}  // namespace qbrevand
