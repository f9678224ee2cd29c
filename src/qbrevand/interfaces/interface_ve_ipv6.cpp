// qbrevand_interface_ve_ipv6: the IPv6 block of a VE interface, below the interface.
// Update sends the block again; destroying the resource leaves it on the appliance.
//
// The IPv6 block of a VE interface as an object of its own (log-only style),
// in the VE form. `ifnum` names the interface in the URL only.
#include "qbrevand/interfaces/interface_blocks.h"
#include "qbrevand/interfaces/interface_trace.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record VeIPv6({BlockOf("ipv6", VeIPv6Instance)});

constexpr ObjectClient kClient{.urls = {.post = "interface/ve/{ifnum}/ipv6", .read = "interface/ve/{ifnum}/ipv6"},
                               .envelope = &VeIPv6,
                               .name = "InterfaceVeIPv6"};

}  // namespace

namespace objects {

extern constexpr Object interface_ve_ipv6 = checked({
    .type = "qbrevand_interface_ve_ipv6",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &kClient,
    .trace = sentOnCreateTrace("InterfaceVeIPv6", "resourceInterfaceVeIPv6"),
});

}  // namespace objects
}  // namespace qbrevand
