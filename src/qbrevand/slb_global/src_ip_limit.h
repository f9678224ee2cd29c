// The record of one protocol's source-IP connection-rate limit, which the
// global settings share with the limit object of their own.
#pragma once

#include <array>

#include "qbrevand_client/record.h"

namespace qbrevand_client {

// One protocol's source-IP connection-rate limit. The global settings carry
// the same fields as items of their "src-ip-list"; only the entry of its own
// is keyed by its protocol (protocolFlags). It gives the fields, for a
// RecordType to span.
constexpr std::array<Field, 8> srcIPLimitRecord(unsigned protocolFlags) {
  return std::array<Field, 8>{{
      {"protocol", Text, protocolFlags},
      {"log", Int},
      {"lock-out", Int},
      {"limit-period", Text},
      {"limit", Int},
      {"exceed-action", Int},
      {"shared", Int},
      {"uuid", Text, Unread},
  }};
}

}  // namespace qbrevand_client
