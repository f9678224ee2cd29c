// The TCP window check.
#include "qbrevand_client/FwTcpWindowCheck.h"

#include "qbrevand_client/SamplingEnable.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// "status" is a text here, unlike the number that switches the reset on error.
const RecordType FwTCPWindowCheckInstance{
    ListOf("sampling-enable", SamplingEnable),
    {"status", Text},
    {"uuid", Text, Unread},
};

const RecordType FwTcpWindowCheck{BlockOf("tcp-window-check-instance", FwTCPWindowCheckInstance)};

}  // namespace

// The path is fixed and the record has no Key, so the whole object is addressed at once.
const ObjectClient FwTcpWindowCheckClient{
    .path = "fw/tcp-window-check",
    .envelope = &FwTcpWindowCheck,
    .name = "FwTcpWindowCheck"};

}  // namespace qbrevand_client
