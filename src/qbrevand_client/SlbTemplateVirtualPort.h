/*
 * Declares the constant keyed client that includers share for virtual-port templates.
 */
#pragma once

#include "qbrevand_client/keyed.h"

namespace qbrevand_client {

extern const KeyedClient SlbTemplateVirtualPortClient;

}  // namespace qbrevand_client
