// The tap monitor and its tap ports.
#include "qbrevand_client/FwTapMonitor.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// One entry pairs a port with a VLAN, both as numbers.
const RecordType FwTapMonitorPortCfg{
    {"tap-eth", Int},
    {"tap-vlan", Int},
};

// "status" covers the monitor as a whole; the ports have none of their own, so they are added or
// dropped by list entry.
const RecordType FwTapMonitorInstance{
    {"status", Text},
    ListOf("tap-port-cfg", FwTapMonitorPortCfg),
    {"uuid", Text, Unread},
};

const RecordType FwTapMonitor{BlockOf("tap-monitor-instance", FwTapMonitorInstance)};

}  // namespace

const ObjectClient FwTapMonitorClient{
    .path = "fw/tap-monitor",
    .envelope = &FwTapMonitor,
    .name = "FwTapMonitor"};

}  // namespace qbrevand_client
