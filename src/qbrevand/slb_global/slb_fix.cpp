// qbrevand_slb_fix: which counter groups the appliance samples for fix.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    echoingSettings("qbrevand_slb_fix", qbrevand_client::SlbFixClient, "fix", "resourceSlbFix");

}  // namespace

const Object& resourceSlbFix() { return kStatistics; }

}  // namespace qbrevand
