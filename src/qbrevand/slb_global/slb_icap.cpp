// qbrevand_slb_icap: which counter groups the appliance samples for icap.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_icap", qbrevand_client::SlbIcapClient, "SlbIcap",
                                                 Received::V, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbIcap() { return kStatistics; }

}  // namespace qbrevand
