// The IPv4 block of a VE interface as an object of its own (log-only style).
// It is the interface's "ip" block but for its address entries, which carry
// an IPv4 address and netmask. `ifnum` names the interface in the URL only.
#include "qbrevand_client/interfaces/interface_ve_ip.h"

#include "qbrevand_client/interfaces/interface_blocks.h"

namespace qbrevand_client {
namespace {

constexpr Record VeIP({BlockOf("ip", VeIPInstance)});

}  // namespace

constexpr ObjectClient InterfaceVeIPClient{
    .urls = {.post = "interface/ve/{ifnum}/ip", .read = "interface/ve/{ifnum}/ip"},
    .envelope = &VeIP,
    .name = "InterfaceVeIP"};

}  // namespace qbrevand_client
