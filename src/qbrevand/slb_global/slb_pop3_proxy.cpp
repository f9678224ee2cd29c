// qbrevand_slb_pop3_proxy: which counter groups the appliance samples for pop3_proxy.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_pop3_proxy", qbrevand_client::SlbPop3ProxyClient,
                                                 "SlbPop3Proxy", Received::FormattedData, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbPop3Proxy() { return kStatistics; }

}  // namespace qbrevand
