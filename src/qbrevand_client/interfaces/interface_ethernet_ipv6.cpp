// The IPv6 block of an Ethernet port as an object of its own (log-only
// style), in the Ethernet form. `ifnum` names the port in the URL only.
#include "qbrevand_client/interfaces/interface_ethernet_ipv6.h"

#include "qbrevand_client/interfaces/interface_blocks.h"

namespace qbrevand_client {
namespace {

constexpr Record EthernetIPv6({BlockOf("ipv6", EthernetIPv6Instance)});

}  // namespace

constexpr ObjectClient InterfaceEthernetIPv6Client{
    .urls = {.post = "interface/ethernet/{ifnum}/ipv6", .read = "interface/ethernet/{ifnum}/ipv6"},
    .envelope = &EthernetIPv6,
    .name = "InterfaceEthernetIPv6"};

}  // namespace qbrevand_client
