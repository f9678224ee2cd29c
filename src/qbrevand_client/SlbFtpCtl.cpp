// The ftp_ctl statistics object: its sampling list (echoing style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

const RecordType Envelope{BlockOf("ftp-ctl", SamplingWithUuid)};

}  // namespace

const ObjectClient SlbFtpCtlClient{
    .style = Style::Echoing, .path = "slb/ftp-ctl", .envelope = &Envelope, .name = "SlbFTPCtl"};

}  // namespace qbrevand_client
