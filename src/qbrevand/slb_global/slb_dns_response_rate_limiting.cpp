// qbrevand_slb_dns_response_rate_limiting: which counter groups the appliance samples for dns_response_rate_limiting.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    echoingSettings("qbrevand_slb_dns_response_rate_limiting", qbrevand_client::SlbDNSResponseRateLimitingClient,
                    "DNS Response Rate Limiting", "resourceSlbDNSResponseRateLimiting");

}  // namespace

const Object& resourceSlbDNSResponseRateLimiting() { return kStatistics; }

}  // namespace qbrevand
