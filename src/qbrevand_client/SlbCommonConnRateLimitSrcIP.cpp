// One protocol's source-IP connection-rate limit, keyed by the protocol:
// record and client operations (log-only style).
#include "qbrevand_client/SlbCommonConnRateLimitSrcIP.h"

namespace qbrevand_client {

RecordType srcIPLimitRecord(unsigned protocolFlags) {
  return RecordType{
      {"protocol", Text, protocolFlags},
      {"log", Int},
      {"lock-out", Int},
      {"limit-period", Text},
      {"limit", Int},
      {"exceed-action", Int},
      {"shared", Int},
      {"uuid", Text, Unread},
  };
}

namespace {

const RecordType CommonConnRateLimitSrcIPInstance = srcIPLimitRecord(Key);

const RecordType CommonConnRateLimitSrcIP{BlockOf("src-ip", CommonConnRateLimitSrcIPInstance)};

}  // namespace

const ObjectClient SlbCommonConnRateLimitSrcIPClient{
    .style = Style::LogOnly,
    .path = "slb/common/conn-rate-limit/src-ip",
    .envelope = &CommonConnRateLimitSrcIP,
    .name = "SlbCommonConnRateLimitSrcIP"};

}  // namespace qbrevand_client
