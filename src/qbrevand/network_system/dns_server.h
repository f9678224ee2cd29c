// The DNS server record that the primary and secondary DNS client settings
// share: an IPv4 and an IPv6 address.
#pragma once

#include "qbrevand_client/record.h"

namespace qbrevand_client {

extern const RecordType DnsServerInstance;

}  // namespace qbrevand_client
