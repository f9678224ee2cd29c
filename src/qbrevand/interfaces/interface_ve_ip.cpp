// qbrevand_interface_ve_ip: the IPv4 block of a VE interface, below the interface.
// Update sends the block again; destroying the resource leaves it on the appliance.
//
// The IPv4 block of a VE interface as an object of its own (log-only style).
// It is the interface's "ip" block but for its address entries, which carry
// an IPv4 address and netmask. `ifnum` names the interface in the URL only.
#include "qbrevand/interfaces/interface_blocks.h"
#include "qbrevand/interfaces/interface_trace.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record VeIP({BlockOf("ip", VeIPInstance)});

constexpr ObjectClient kClient{.urls = {.post = "interface/ve/{ifnum}/ip", .read = "interface/ve/{ifnum}/ip"},
                               .envelope = &VeIP,
                               .name = "InterfaceVeIP"};

}  // namespace

namespace objects {

extern constexpr Object interface_ve_ip = checked({
    .type = "qbrevand_interface_ve_ip",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &kClient,
    .trace = sentOnCreateTrace("InterfaceVeIP", "resourceInterfaceVeIP"),
});

}  // namespace objects
}  // namespace qbrevand
