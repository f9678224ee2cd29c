// qbrevand_slb_generic_proxy: which counter groups the appliance samples for generic_proxy.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = echoingSettings("qbrevand_slb_generic_proxy", qbrevand_client::SlbGenericProxyClient,
                                               "generic-proxy", "resourceSlbGenericProxy");

}  // namespace

const Object& resourceSlbGenericProxy() { return kStatistics; }

}  // namespace qbrevand
