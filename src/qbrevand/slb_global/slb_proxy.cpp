// qbrevand_slb_proxy: which counter groups the appliance samples for proxy.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_proxy", qbrevand_client::SlbProxyClient, "SlbProxy",
                                                 Received::FormattedData, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbProxy() { return kStatistics; }

}  // namespace qbrevand
