// The IPv6 block of a VE interface as an object of its own (log-only style),
// in the VE form. `ifnum` names the interface in the URL only.
#include "qbrevand_client/interfaces/interface_ve_ipv6.h"

#include "qbrevand_client/interfaces/interface_blocks.h"

namespace qbrevand_client {
namespace {

constexpr Record VeIPv6({BlockOf("ipv6", VeIPv6Instance)});

}  // namespace

constexpr ObjectClient InterfaceVeIPv6Client{
    .urls = {.post = "interface/ve/{ifnum}/ipv6", .read = "interface/ve/{ifnum}/ipv6"},
    .envelope = &VeIPv6,
    .name = "InterfaceVeIPv6"};

}  // namespace qbrevand_client
