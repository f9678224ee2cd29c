// qbrevand_slb_dovex: which counter groups the appliance samples for dovex.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    echoingSettings("qbrevand_slb_dovex", qbrevand_client::SlbDovexClient, "dovex", "resourceSlbDovex");

}  // namespace

const Object& resourceSlbDovex() { return kStatistics; }

}  // namespace qbrevand
