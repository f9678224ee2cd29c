// The sport_rate_limit statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("sport-rate-limit", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbSportRateLimitClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/sport-rate-limit", .read = "slb/sport-rate-limit/"},
    .envelope = &Envelope,
    .name = "SlbSportRateLimit"};

}  // namespace qbrevand_client
