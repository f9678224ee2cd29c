/*
 * Declares the GTP client, giving its constexpr definition external linkage.
 */
#pragma once

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {

extern const ObjectClient FwGtpClient;

}  // namespace qbrevand_client
