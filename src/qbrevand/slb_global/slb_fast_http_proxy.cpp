// qbrevand_slb_fast_http_proxy: which counter groups the appliance samples for fast_http_proxy.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = echoingSettings("qbrevand_slb_fast_http_proxy", qbrevand_client::SlbFastHttpProxyClient,
                                               "fast-http-proxy", "resourceSlbFastHttpProxy");

}  // namespace

const Object& resourceSlbFastHttpProxy() { return kStatistics; }

}  // namespace qbrevand
