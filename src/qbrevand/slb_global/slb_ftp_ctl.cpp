// qbrevand_slb_ftp_ctl: which counter groups the appliance samples for ftp_ctl.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    echoingSettings("qbrevand_slb_ftp_ctl", qbrevand_client::SlbFtpCtlClient, "FTPCtl", "resourceSlbFTPCtl");

}  // namespace

const Object& resourceSlbFTPCtl() { return kStatistics; }

}  // namespace qbrevand
