// qbrevand_ethernet: the interface list, several Ethernet ports' settings in
// one resource. Each port of the list gets a PUT of its own; the resource is
// known by its first port, and destroying it leaves the ports as they are.
#include "qbrevand_client/interfaces/ethernet.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kEthernet{
    .type = "qbrevand_ethernet",
    .role = Role::InterfaceList,
    .key = {"ifnum"},
    .client = &qbrevand_client::EthernetClient,
    .trace =
        {
            .create = {"[INFO] Creating ip (Inside resourceEthernetCreate)"},
            .createConverted = {"[INFO] received V from method data to ip --"},
            .read = {"[INFO] Reading vrrp common (Inside resourceEthernetRead)"},
            .fetching = direct("[INFO] Fetching ethernet", Arg::Id),
            .notFound = {"[INFO] No ethernet found"},
        },
    .items = "ethernet_list",
};

}  // namespace

const Object& resourceEthernet() { return kEthernet; }

}  // namespace qbrevand
