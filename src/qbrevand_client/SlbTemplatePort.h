/*
 * Gives every includer the same constant keyed client for port templates.
 */
#pragma once

#include "qbrevand_client/keyed.h"

namespace qbrevand_client {

extern const KeyedClient SlbTemplatePortClient;

}  // namespace qbrevand_client
