// The rate_limit_log statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("rate-limit-log", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbRateLimitLogClient{.style = Style::LogOnly,
                                             .urls = {.post = "slb/rate-limit-log", .read = "slb/rate-limit-log/"},
                                             .envelope = &Envelope,
                                             .name = "SlbRateLimitLog"};

}  // namespace qbrevand_client
