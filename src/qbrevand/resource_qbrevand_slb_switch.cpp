// qbrevand_slb_switch: which counter groups the appliance samples for switch.
#include "qbrevand/slb_global.h"
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand {
namespace {

const Object kStatistics = logOnlyStatistics("qbrevand_slb_switch", qbrevand_client::SlbSwitchClient, "SlbSwitch",
                                             "formatted data", Missing::Keep);

}  // namespace

const Object& resourceSlbSwitch() { return kStatistics; }

}  // namespace qbrevand
