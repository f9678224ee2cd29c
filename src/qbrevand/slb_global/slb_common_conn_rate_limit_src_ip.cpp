// qbrevand_slb_common_conn_rate_limit_src_ip: one protocol's source-IP
// connection-rate limit, keyed by the protocol.
#include "qbrevand_client/slb_global/slb_common_conn_rate_limit_src_ip.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

constexpr Object kSrcIP{
    .type = "qbrevand_slb_common_conn_rate_limit_src_ip",
    .role = Role::Keyed,
    .key = {"protocol"},
    .client = &qbrevand_client::SlbCommonConnRateLimitSrcIPClient,
    // the identifier follows "No data found " and the Deleting line with nothing between
    .trace =
        stemTrace("SlbCommonConnRateLimitSrcIP", "resourceSlbCommonConnRateLimitSrcIP", Join::Direct, Join::Direct),
};

}  // namespace

const Object& resourceSlbCommonConnRateLimitSrcIP() { return kSrcIP; }

}  // namespace qbrevand
