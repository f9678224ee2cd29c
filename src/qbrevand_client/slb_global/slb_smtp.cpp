// The smtp statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("smtp", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbSmtpClient{.style = Style::LogOnly,
                                     .urls = {.post = "slb/smtp", .read = "slb/smtp/"},
                                     .envelope = &Envelope,
                                     .name = "SlbSmtp"};

}  // namespace qbrevand_client
