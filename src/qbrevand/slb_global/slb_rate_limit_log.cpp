// qbrevand_slb_rate_limit_log: which counter groups the appliance samples for rate_limit_log.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The type name "rate_limit_log" becomes "rate-limit-log" here and in both paths; a key with
// underscores would name a different JSON member.
constexpr Record Envelope({BlockOf("rate-limit-log", SamplingOnly)});

// Designated initializers must follow the order in which ObjectClient declares its members, so
// these lines cannot be rearranged freely.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/rate-limit-log", .read = "slb/rate-limit-log/"},
                               .envelope = &Envelope,
                               .name = "SlbRateLimitLog"};

}  // namespace

namespace objects {

extern constexpr Object slb_rate_limit_log = checked(logOnlyStatistics(
    "qbrevand_slb_rate_limit_log", kClient, "SlbRateLimitLog", Received::FormattedData, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
