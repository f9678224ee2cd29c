// The ftp_data statistics object: its sampling list (echoing style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("ftp-data", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbFtpDataClient{
    .style = Style::Echoing, .path = "slb/ftp-data", .envelope = &Envelope, .name = "SlbFTPData"};

}  // namespace qbrevand_client
