/*
 * Declares the client constant through which other files reach the external-service template.
 */
#pragma once

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {

extern const ObjectClient SlbTemplateExternalServiceClient;

}  // namespace qbrevand_client
