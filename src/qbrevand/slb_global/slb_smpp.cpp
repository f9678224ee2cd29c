// qbrevand_slb_smpp: which counter groups the appliance samples for smpp.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_smpp", qbrevand_client::SlbSmppClient, "SlbSmpp",
                                                 Received::FormattedData, Missing::Keep);

}  // namespace

const Object& resourceSlbSmpp() { return kStatistics; }

}  // namespace qbrevand
