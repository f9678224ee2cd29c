// The ftp_ctl statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("ftp-ctl", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbFtpCtlClient{.style = Style::Echoing,
                                       .urls = {.post = "slb/ftp-ctl", .read = "slb/ftp-ctl"},
                                       .envelope = &Envelope,
                                       .name = "SlbFTPCtl"};

}  // namespace qbrevand_client
