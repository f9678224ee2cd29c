// The record that the two ICAP templates share.
#pragma once

#include "qbrevand_client/record.h"

namespace qbrevand_client {

// The request-modification record; without "allowed-http-methods" it is the
// response-modification one, in the same order.
RecordType icapRecord(bool allowedHttpMethods);

}  // namespace qbrevand_client
