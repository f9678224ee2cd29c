// qbrevand_slb_ftp_proxy: which counter groups the appliance samples for ftp_proxy.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    echoingSettings("qbrevand_slb_ftp_proxy", qbrevand_client::SlbFtpProxyClient, "ftp-proxy", "resourceSlbFTPProxy");

}  // namespace

const Object& resourceSlbFTPProxy() { return kStatistics; }

}  // namespace qbrevand
