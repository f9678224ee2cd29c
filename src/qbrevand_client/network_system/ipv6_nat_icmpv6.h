/*
 * Gives the constexpr client defined in ipv6_nat_icmpv6.cpp external linkage, so that other files
 * can use it.
 */
#pragma once

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {

extern const ObjectClient Ipv6NatIcmpv6Client;

}  // namespace qbrevand_client
