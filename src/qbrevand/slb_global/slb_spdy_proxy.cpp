// qbrevand_slb_spdy_proxy: which counter groups the appliance samples for spdy_proxy.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_spdy_proxy", qbrevand_client::SlbSpdyProxyClient,
                                                 "SlbSpdyProxy", Received::FormattedData, Missing::Keep);

}  // namespace

const Object& resourceSlbSpdyProxy() { return kStatistics; }

}  // namespace qbrevand
