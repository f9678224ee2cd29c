#pragma once

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {

extern const ObjectClient SlbCommonConnRateLimitSrcIPClient;

// One protocol's source-IP connection-rate limit. The global settings carry
// the same fields as items of their "src-ip-list"; only the entry of its own
// is keyed by its protocol (protocolFlags).
constexpr Record<8> srcIPLimitRecord(unsigned protocolFlags) {
  return Record<8>({
      {"protocol", Text, protocolFlags},
      {"log", Int},
      {"lock-out", Int},
      {"limit-period", Text},
      {"limit", Int},
      {"exceed-action", Int},
      {"shared", Int},
      {"uuid", Text, Unread},
  });
}

}  // namespace qbrevand_client
