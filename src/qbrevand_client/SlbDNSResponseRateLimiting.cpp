// The dns_response_rate_limiting statistics object: its sampling list (echoing style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

const RecordType Envelope{BlockOf("dns-response-rate-limiting", SamplingWithUuid)};

}  // namespace

const ObjectClient SlbDNSResponseRateLimitingClient{.style = Style::Echoing,
                                                    .path = "slb/dns-response-rate-limiting",
                                                    .envelope = &Envelope,
                                                    .name = "SlbDNSResponseRateLimiting"};

}  // namespace qbrevand_client
