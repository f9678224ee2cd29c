// qbrevand_slb_dns_response_rate_limiting: which counter groups the appliance samples for dns_response_rate_limiting.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Wraps the shared sampling record for the path slb/dns-response-rate-limiting. It is separate
// from the block of the same name inside slb/common, which carries max-table-entries.
constexpr Record Envelope({BlockOf("dns-response-rate-limiting", SamplingWithUuid)});

constexpr ObjectClient kClient{
    .style = Style::Echoing,
    .urls = {.post = "slb/dns-response-rate-limiting", .read = "slb/dns-response-rate-limiting"},
    .envelope = &Envelope,
    .name = "SlbDNSResponseRateLimiting"};

}  // namespace

namespace objects {

// The log word contains spaces, so Read logs "[INFO] Reading DNS Response Rate Limiting (Inside
// resourceSlbDNSResponseRateLimitingRead)".
extern constexpr Object slb_dns_response_rate_limiting =
    checked(echoingSettings("qbrevand_slb_dns_response_rate_limiting", kClient, "DNS Response Rate Limiting",
                            "resourceSlbDNSResponseRateLimiting"));

}  // namespace objects
}  // namespace qbrevand
