// The LLDP block of an Ethernet port as an object of its own (log-only
// style). `ifnum` names the port in the URL only.
#include "qbrevand_client/InterfaceEthernetLLDP.h"

#include "qbrevand_client/InterfaceBlocks.h"

namespace qbrevand_client {
namespace {

const RecordType EthernetLLDPInstance{
    {"ifnum", Int, SchemaOnly | Key},
    BlockOf("tx-dot1-cfg", EthernetTxDot1Cfg),
    BlockOf("notification-cfg", EthernetNotificationCfg),
    BlockOf("enable-cfg", EthernetEnableCfg),
    BlockOf("tx-tlvs-cfg", EthernetTxTlvsCfg),
    {"uuid", Text, Unread},
};

const RecordType EthernetLLDP{BlockOf("lldp", EthernetLLDPInstance)};

}  // namespace

const ObjectClient InterfaceEthernetLLDPClient{
    .path = "interface/ethernet",
    .envelope = &EthernetLLDP,
    .name = "InterfaceEthernetLLDP",
    .block = "lldp"};

}  // namespace qbrevand_client
