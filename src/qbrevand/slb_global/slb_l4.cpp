// qbrevand_slb_l4: which counter groups the appliance samples for l4.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    logOnlyStatistics("qbrevand_slb_l4", qbrevand_client::SlbL4Client, "SlL4", Received::V, Missing::ClearSilently);

}  // namespace

const Object& resourceSlL4() { return kStatistics; }

}  // namespace qbrevand
