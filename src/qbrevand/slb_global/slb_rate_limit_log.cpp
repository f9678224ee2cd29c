// qbrevand_slb_rate_limit_log: which counter groups the appliance samples for rate_limit_log.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_rate_limit_log", qbrevand_client::SlbRateLimitLogClient,
                                                 "SlbRateLimitLog", Received::FormattedData, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbRateLimitLog() { return kStatistics; }

}  // namespace qbrevand
