// qbrevand_slb_l7session: which counter groups the appliance samples for l7session.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_l7session", qbrevand_client::SlbL7sessionClient,
                                                 "SlL7session", Received::V, Missing::ClearSilently);

}  // namespace

const Object& resourceSlL7session() { return kStatistics; }

}  // namespace qbrevand
