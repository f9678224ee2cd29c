// qbrevand_slb_icap: which counter groups the appliance samples for icap.
#include "qbrevand/slb_global.h"
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand {
namespace {

const Object kStatistics =
    logOnlyStatistics("qbrevand_slb_icap", qbrevand_client::SlbIcapClient, "SlbIcap", "V", Missing::ClearSilently);

}  // namespace

const Object& resourceSlbIcap() { return kStatistics; }

}  // namespace qbrevand
