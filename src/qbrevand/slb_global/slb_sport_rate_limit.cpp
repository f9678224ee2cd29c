// qbrevand_slb_sport_rate_limit: which counter groups the appliance samples for sport_rate_limit.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    logOnlyStatistics("qbrevand_slb_sport_rate_limit", qbrevand_client::SlbSportRateLimitClient, "SlbSportRateLimit",
                      Received::FormattedData, Missing::Keep);

}  // namespace

const Object& resourceSlbSportRateLimit() { return kStatistics; }

}  // namespace qbrevand
