// qbrevand_slb_http_proxy: which counter groups the appliance samples for http_proxy.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = echoingSettings("qbrevand_slb_http_proxy", qbrevand_client::SlbHttpProxyClient,
                                               "http-proxy", "resourceSlbHttpProxy");

}  // namespace

const Object& resourceSlbHttpProxy() { return kStatistics; }

}  // namespace qbrevand
