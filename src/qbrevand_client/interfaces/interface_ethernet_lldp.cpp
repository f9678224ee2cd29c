// The LLDP block of an Ethernet port as an object of its own (log-only
// style). `ifnum` names the port in the URL only.
#include "qbrevand_client/interfaces/interface_ethernet_lldp.h"

#include "qbrevand_client/interfaces/interface_blocks.h"

namespace qbrevand_client {
namespace {

constexpr Record EthernetLLDP({BlockOf("lldp", EthernetLLDPInstance)});

}  // namespace

constexpr ObjectClient InterfaceEthernetLLDPClient{
    .urls = {.post = "interface/ethernet/{ifnum}/lldp", .read = "interface/ethernet/{ifnum}/lldp"},
    .envelope = &EthernetLLDP,
    .name = "InterfaceEthernetLLDP"};

}  // namespace qbrevand_client
