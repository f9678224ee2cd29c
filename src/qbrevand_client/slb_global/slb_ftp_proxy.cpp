// The ftp_proxy statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("ftp-proxy", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbFtpProxyClient{.style = Style::Echoing,
                                         .urls = {.post = "slb/ftp-proxy", .read = "slb/ftp-proxy"},
                                         .envelope = &Envelope,
                                         .name = "SlbFTPProxy"};

}  // namespace qbrevand_client
