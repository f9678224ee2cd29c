// Local logging of the firewall.
#include "qbrevand_client/FwLocalLog.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// "local-logging" is a number, not a boolean: a body that turns it on holds 1.
const RecordType FwLocalLogInstance{
    {"local-logging", Int},
    {"uuid", Text, Unread},
};

const RecordType FwLocalLog{BlockOf("local-log-instance", FwLocalLogInstance)};

}  // namespace

// No style is given, so the client takes ObjectClient's default.
const ObjectClient FwLocalLogClient{
    .path = "fw/local-log",
    .envelope = &FwLocalLog,
    .name = "FwLocalLog"};

}  // namespace qbrevand_client
