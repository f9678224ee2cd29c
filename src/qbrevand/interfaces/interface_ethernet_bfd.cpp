// qbrevand_interface_ethernet_bfd: the BFD block of an Ethernet port, below the port.
// Update sends the block again; destroying the resource leaves it on the appliance.
//
// The BFD block of an Ethernet port as an object of its own (log-only style).
// `ifnum` names the port in the URL only.
#include "qbrevand/interfaces/interface_blocks.h"
#include "qbrevand/interfaces/interface_trace.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record EthernetBFD({BlockOf("bfd", BFDInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "interface/ethernet/{ifnum}/bfd", .read = "interface/ethernet/{ifnum}/bfd"},
    .envelope = &EthernetBFD,
    .name = "InterfaceEthernetBFD"};

}  // namespace

namespace objects {

extern constexpr Object interface_ethernet_bfd = checked({
    .type = "qbrevand_interface_ethernet_bfd",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &kClient,
    .trace = sentOnCreateTrace("InterfaceEthernetBFD", "resourceInterfaceEthernetBFD"),
});

}  // namespace objects
}  // namespace qbrevand
