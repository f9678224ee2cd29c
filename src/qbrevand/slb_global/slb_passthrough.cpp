// qbrevand_slb_passthrough: which counter groups the appliance samples for passthrough.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    logOnlyStatistics("qbrevand_slb_passthrough", qbrevand_client::SlbPassthroughClient, "SlbPassthrough",
                      Received::FormattedData, Missing::Clear, direct("[INFO] No data found ", Arg::Id));

}  // namespace

const Object& resourceSlbPassthrough() { return kStatistics; }

}  // namespace qbrevand
