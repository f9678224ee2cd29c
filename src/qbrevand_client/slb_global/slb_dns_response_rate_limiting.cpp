// The dns_response_rate_limiting statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("dns-response-rate-limiting", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbDNSResponseRateLimitingClient{
    .style = Style::Echoing,
    .urls = {.post = "slb/dns-response-rate-limiting", .read = "slb/dns-response-rate-limiting"},
    .envelope = &Envelope,
    .name = "SlbDNSResponseRateLimiting"};

}  // namespace qbrevand_client
