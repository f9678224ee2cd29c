// One protocol's source-IP connection-rate limit, keyed by the protocol:
// record and client operations (log-only style).
#include "qbrevand_client/slb_global/slb_common_conn_rate_limit_src_ip.h"

namespace qbrevand_client {

namespace {

constexpr auto CommonConnRateLimitSrcIPInstance = srcIPLimitRecord(Key);

constexpr Record CommonConnRateLimitSrcIP({BlockOf("src-ip", CommonConnRateLimitSrcIPInstance)});

}  // namespace

constexpr ObjectClient SlbCommonConnRateLimitSrcIPClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/common/conn-rate-limit/src-ip", .item = "slb/common/conn-rate-limit/src-ip/{protocol}"},
    .envelope = &CommonConnRateLimitSrcIP,
    .name = "SlbCommonConnRateLimitSrcIP"};

}  // namespace qbrevand_client
