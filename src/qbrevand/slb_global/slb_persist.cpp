// qbrevand_slb_persist: which counter groups the appliance samples for persist.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_persist", qbrevand_client::SlbpersistClient,
                                                 "Slbpersist", Received::FormattedData, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbpersist() { return kStatistics; }

}  // namespace qbrevand
