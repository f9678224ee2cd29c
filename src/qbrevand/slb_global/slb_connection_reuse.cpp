// qbrevand_slb_connection_reuse: which counter groups the appliance samples for connection_reuse.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    echoingSettings("qbrevand_slb_connection_reuse", qbrevand_client::SlbConnectionReuseClient, "connection-reuse",
                    "resourceSlbConnectionReuse");

}  // namespace

const Object& resourceSlbConnectionReuse() { return kStatistics; }

}  // namespace qbrevand
