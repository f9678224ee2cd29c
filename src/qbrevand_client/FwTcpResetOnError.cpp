// The TCP reset on error. A flag of 0 cannot be sent.
#include "qbrevand_client/FwTcpResetOnError.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

const RecordType FwTcpResetOnErrorInstance{
    {"enable", Int},
    {"uuid", Text, Unread},
};

const RecordType FwTcpResetOnError{BlockOf("reset-on-error-instance", FwTcpResetOnErrorInstance)};

}  // namespace

const ObjectClient FwTcpResetOnErrorClient{
    .path = "fw/tcp/reset-on-error",
    .envelope = &FwTcpResetOnError,
    .name = "FwTcpResetOnError"};

}  // namespace qbrevand_client
