// qbrevand_slb_health_stat: which counter groups the appliance samples for health_stat.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = echoingSettings("qbrevand_slb_health_stat", qbrevand_client::SlbHealthStatClient,
                                               "health-stat", "resourceSlbHealthStat");

}  // namespace

const Object& resourceSlbHealthStat() { return kStatistics; }

}  // namespace qbrevand
