// The rate_limit_log statistics object: its sampling list (log-only style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

const RecordType Envelope{BlockOf("rate-limit-log", SamplingOnly)};

}  // namespace

const ObjectClient SlbRateLimitLogClient{
    .style = Style::LogOnly, .path = "slb/rate-limit-log", .envelope = &Envelope, .name = "SlbRateLimitLog"};

}  // namespace qbrevand_client
