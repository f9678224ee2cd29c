/*
 * Lets includers share one constant keyed client for UDP templates.
 */
#pragma once

#include "qbrevand_client/keyed.h"

namespace qbrevand_client {

extern const KeyedClient SlbTemplateUdpClient;

}  // namespace qbrevand_client
