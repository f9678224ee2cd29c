/*
 * Gives the constexpr client defined in ip_tcp.cpp external linkage, so that other files can use
 * it.
 */
#pragma once

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {

extern const ObjectClient IpTcpClient;

}  // namespace qbrevand_client
