// qbrevand_slb_icap_http: which counter groups the appliance samples for icap_http.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_icap_http", qbrevand_client::SlbIcapHTTPClient,
                                                 "SlbIcapHTTP", Received::V, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbIcapHTTP() { return kStatistics; }

}  // namespace qbrevand
