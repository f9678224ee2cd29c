// qbrevand_slb_switch: which counter groups the appliance samples for switch.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_switch", qbrevand_client::SlbSwitchClient, "SlbSwitch",
                                                 Received::FormattedData, Missing::Keep);

}  // namespace

const Object& resourceSlbSwitch() { return kStatistics; }

}  // namespace qbrevand
