// The BFD block of a VE interface as an object of its own (log-only style).
// `ifnum` names the interface in the URL only; the read URL, unlike the
// POST's, ends in "/".
#include "qbrevand_client/interfaces/interface_ve_bfd.h"

#include "qbrevand_client/interfaces/interface_blocks.h"

namespace qbrevand_client {
namespace {

constexpr Record VeBFD({BlockOf("bfd", BFDInstance)});

}  // namespace

constexpr ObjectClient InterfaceVeBFDClient{
    .urls = {.post = "interface/ve/{ifnum}/bfd", .read = "interface/ve/{ifnum}/bfd/"},
    .envelope = &VeBFD,
    .name = "InterfaceVeBFD"};

}  // namespace qbrevand_client
