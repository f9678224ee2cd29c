// qbrevand_slb_dns_cache: which counter groups the appliance samples for dns_cache.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    echoingSettings("qbrevand_slb_dns_cache", qbrevand_client::SlbDNSCacheClient, "DNSCache", "resourceSlbDNSCache");

}  // namespace

const Object& resourceSlbDNSCache() { return kStatistics; }

}  // namespace qbrevand
