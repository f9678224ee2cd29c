// qbrevand_slb_mysql: which counter groups the appliance samples for mysql.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_mysql", qbrevand_client::SlbMysqlClient, "SlbMysql",
                                                 Received::V, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbMysql() { return kStatistics; }

}  // namespace qbrevand
