// qbrevand_slb_mssql: which counter groups the appliance samples for mssql.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_mssql", qbrevand_client::SlbMssqlClient, "SlbMssql",
                                                 Received::V, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbMssql() { return kStatistics; }

}  // namespace qbrevand
