// qbrevand_slb_health_gateway: which counter groups the appliance samples for health_gateway.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = echoingSettings("qbrevand_slb_health_gateway", qbrevand_client::SlbHealthGatewayClient,
                                               "health_gateway", "resourceSlbHealthGateway");

}  // namespace

const Object& resourceSlbHealthGateway() { return kStatistics; }

}  // namespace qbrevand
