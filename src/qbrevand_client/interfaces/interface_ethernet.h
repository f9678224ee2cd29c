#pragma once

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {

extern const ObjectClient InterfaceEthernetClient;
// {"ethernet": record}: what the interface's item URL holds.
extern const RecordType InterfaceEthernet;

}  // namespace qbrevand_client
