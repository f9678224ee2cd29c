/*
 * Declares the shared keyed client for virtual servers themselves, not their template.
 */
#pragma once

#include "qbrevand_client/keyed.h"

namespace qbrevand_client {

extern const KeyedClient VirtualServerClient;

}  // namespace qbrevand_client
