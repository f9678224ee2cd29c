// qbrevand_slb_mlb: which counter groups the appliance samples for mlb.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    logOnlyStatistics("qbrevand_slb_mlb", qbrevand_client::SlbMlbClient, "SlbMlb", Received::V, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbMlb() { return kStatistics; }

}  // namespace qbrevand
