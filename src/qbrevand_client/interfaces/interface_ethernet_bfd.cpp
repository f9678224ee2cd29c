// The BFD block of an Ethernet port as an object of its own (log-only style).
// `ifnum` names the port in the URL only.
#include "qbrevand_client/interfaces/interface_ethernet_bfd.h"

#include "qbrevand_client/interfaces/interface_blocks.h"

namespace qbrevand_client {
namespace {

constexpr Record EthernetBFD({BlockOf("bfd", BFDInstance)});

}  // namespace

constexpr ObjectClient InterfaceEthernetBFDClient{
    .urls = {.post = "interface/ethernet/{ifnum}/bfd", .read = "interface/ethernet/{ifnum}/bfd"},
    .envelope = &EthernetBFD,
    .name = "InterfaceEthernetBFD"};

}  // namespace qbrevand_client
