/*
 * Makes one constant keyed client for TCP proxy templates available to includers.
 */
#pragma once

#include "qbrevand_client/keyed.h"

namespace qbrevand_client {

extern const KeyedClient SlbTemplateTcpProxyClient;

}  // namespace qbrevand_client
