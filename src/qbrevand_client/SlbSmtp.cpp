// The smtp statistics object: its sampling list (log-only style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

const RecordType Envelope{BlockOf("smtp", SamplingOnly)};

}  // namespace

const ObjectClient SlbSmtpClient{.style = Style::LogOnly, .path = "slb/smtp", .envelope = &Envelope, .name = "SlbSmtp"};

}  // namespace qbrevand_client
