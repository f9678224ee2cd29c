// qbrevand_interface_ethernet_lldp: the LLDP block of an Ethernet port, below the port.
// Update sends the block again; destroying the resource leaves it on the appliance.
//
// The LLDP block of an Ethernet port as an object of its own (log-only
// style). `ifnum` names the port in the URL only.
#include "qbrevand/interfaces/interface_blocks.h"
#include "qbrevand/interfaces/interface_trace.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record EthernetLLDP({BlockOf("lldp", EthernetLLDPInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "interface/ethernet/{ifnum}/lldp", .read = "interface/ethernet/{ifnum}/lldp"},
    .envelope = &EthernetLLDP,
    .name = "InterfaceEthernetLLDP"};

}  // namespace

namespace objects {

extern constexpr Object interface_ethernet_lldp = checked({
    .type = "qbrevand_interface_ethernet_lldp",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &kClient,
    .trace = sentOnCreateTrace("InterfaceEthernetLLDP", "resourceInterfaceEthernetLLDP"),
});

}  // namespace objects
}  // namespace qbrevand
