// The BFD block of a VE interface as an object of its own (log-only style).
// `ifnum` names the interface in the URL only; the read URL, unlike the
// POST's, ends in "/".
#include "qbrevand_client/InterfaceVeBFD.h"

#include "qbrevand_client/InterfaceBlocks.h"

namespace qbrevand_client {
namespace {

const RecordType VeBFDInstance{
    {"ifnum", Int, SchemaOnly | Key},
    BlockOf("interval-cfg", EthernetIntervalCfg),
    BlockOf("authentication", EthernetAuthentication2),
    {"echo", Int},
    {"uuid", Text, Unread},
    {"demand", Int},
};

const RecordType VeBFD{BlockOf("bfd", VeBFDInstance)};

}  // namespace

const ObjectClient InterfaceVeBFDClient{
    .path = "interface/ve",
    .envelope = &VeBFD,
    .name = "InterfaceVeBFD",
    .block = "bfd",
    .readSlash = true};

}  // namespace qbrevand_client
