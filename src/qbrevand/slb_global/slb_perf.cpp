// qbrevand_slb_perf: which counter groups the appliance samples for perf.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    logOnlyStatistics("qbrevand_slb_perf", qbrevand_client::SlbPerfClient, "SlbPerf", Received::FormattedData,
                      Missing::Clear, direct("[INFO] No data found ", Arg::Id));

}  // namespace

const Object& resourceSlbPerf() { return kStatistics; }

}  // namespace qbrevand
