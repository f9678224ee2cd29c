// qbrevand_slb_ssl_forward_proxy: which counter groups the appliance samples for ssl_forward_proxy.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    logOnlyStatistics("qbrevand_slb_ssl_forward_proxy", qbrevand_client::SlbSSLForwardProxyClient, "SlbSSLForwardProxy",
                      Received::V, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbSSLForwardProxy() { return kStatistics; }

}  // namespace qbrevand
