// qbrevand_interface_ve_bfd: the BFD block of a VE interface, below the interface.
// Update sends the block again; destroying the resource leaves it on the appliance.
//
// The BFD block of a VE interface as an object of its own (log-only style).
// `ifnum` names the interface in the URL only; the read URL, unlike the
// POST's, ends in "/".
#include "qbrevand/interfaces/interface_blocks.h"
#include "qbrevand/interfaces/interface_trace.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record VeBFD({BlockOf("bfd", BFDInstance)});

constexpr ObjectClient kClient{.urls = {.post = "interface/ve/{ifnum}/bfd", .read = "interface/ve/{ifnum}/bfd/"},
                               .envelope = &VeBFD,
                               .name = "InterfaceVeBFD"};

}  // namespace

namespace objects {

extern constexpr Object interface_ve_bfd = checked({
    .type = "qbrevand_interface_ve_bfd",
    .role = Role::SubObject,
    .key = {"ifnum"},
    .client = &kClient,
    .trace = sentOnCreateTrace("InterfaceVeBFD", "resourceInterfaceVeBFD"),
});

}  // namespace objects
}  // namespace qbrevand
