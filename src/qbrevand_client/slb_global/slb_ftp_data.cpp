// The ftp_data statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("ftp-data", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbFtpDataClient{.style = Style::Echoing,
                                        .urls = {.post = "slb/ftp-data", .read = "slb/ftp-data"},
                                        .envelope = &Envelope,
                                        .name = "SlbFTPData"};

}  // namespace qbrevand_client
