// qbrevand_slb_rc_cache_global: which counter groups the appliance samples for rc_cache_global.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    logOnlyStatistics("qbrevand_slb_rc_cache_global", qbrevand_client::SlbRcCacheGlobalClient, "SlbRcCacheGlobal",
                      Received::FormattedData, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbRcCacheGlobal() { return kStatistics; }

}  // namespace qbrevand
