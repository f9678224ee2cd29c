// qbrevand_slb_common_conn_rate_limit_src_ip: one protocol's source-IP
// connection-rate limit, keyed by the protocol.
//
// One protocol's source-IP connection-rate limit, keyed by the protocol:
// record and client operations (log-only style).
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/src_ip_limit.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr auto kSrcIPFields = srcIPLimitRecord(Key);
constexpr RecordType CommonConnRateLimitSrcIPInstance{kSrcIPFields};

constexpr Record CommonConnRateLimitSrcIP({BlockOf("src-ip", CommonConnRateLimitSrcIPInstance)});

constexpr ObjectClient kClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/common/conn-rate-limit/src-ip", .item = "slb/common/conn-rate-limit/src-ip/{protocol}"},
    .envelope = &CommonConnRateLimitSrcIP,
    .name = "SlbCommonConnRateLimitSrcIP"};

}  // namespace

namespace objects {

extern constexpr Object slb_common_conn_rate_limit_src_ip = checked({
    .type = "qbrevand_slb_common_conn_rate_limit_src_ip",
    .role = Role::Keyed,
    .key = {"protocol"},
    .client = &kClient,
    // the identifier follows "No data found " and the Deleting line with nothing between
    .trace =
        stemTrace("SlbCommonConnRateLimitSrcIP", "resourceSlbCommonConnRateLimitSrcIP", Join::Direct, Join::Direct),
});

}  // namespace objects
}  // namespace qbrevand
