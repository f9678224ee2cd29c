// Firewall logging. Its name names no object: the identifier stays "49".
#include "qbrevand_client/FwLogging.h"

#include "qbrevand_client/SamplingEnable.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

const RecordType FwLoggingInstance{
    {"name", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
};

const RecordType FwLogging{BlockOf("logging-instance", FwLoggingInstance)};

}  // namespace

const ObjectClient FwLoggingClient{
    .path = "fw/logging",
    .envelope = &FwLogging,
    .name = "FwLogging"};

}  // namespace qbrevand_client
