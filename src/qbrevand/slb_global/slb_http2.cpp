// qbrevand_slb_http2: which counter groups the appliance samples for http2.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    echoingSettings("qbrevand_slb_http2", qbrevand_client::SlbHttp2Client, "HTTP2", "resourceSlbHTTP2");

}  // namespace

const Object& resourceSlbHTTP2() { return kStatistics; }

}  // namespace qbrevand
