/*
 * Exposes a single constant keyed client for TCP templates to its includers.
 */
#pragma once

#include "qbrevand_client/keyed.h"

namespace qbrevand_client {

extern const KeyedClient SlbTemplateTcpClient;

}  // namespace qbrevand_client
