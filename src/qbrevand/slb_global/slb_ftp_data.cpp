// qbrevand_slb_ftp_data: which counter groups the appliance samples for ftp_data.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    echoingSettings("qbrevand_slb_ftp_data", qbrevand_client::SlbFtpDataClient, "FTPData", "resourceSlbFTPData");

}  // namespace

const Object& resourceSlbFTPData() { return kStatistics; }

}  // namespace qbrevand
