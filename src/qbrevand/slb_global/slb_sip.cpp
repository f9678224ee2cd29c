// qbrevand_slb_sip: which counter groups the appliance samples for sip.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    logOnlyStatistics("qbrevand_slb_sip", qbrevand_client::SlbSipClient, "SlbSip", Received::FormattedData,
                      Missing::Clear, direct("[INFO] No Slb Sip found", Arg::Id));

}  // namespace

const Object& resourceSlbSip() { return kStatistics; }

}  // namespace qbrevand
