// The record of every firewall status object: nothing but a "uuid", which
// is accepted in the configuration and never sent, so each body is the
// envelope key holding {}.
#pragma once

#include "qbrevand_client/record.h"

namespace qbrevand_client {

extern const RecordType FwStatusRecord;

}  // namespace qbrevand_client
