// qbrevand_slb_sport_rate_limit: which counter groups the appliance samples for sport_rate_limit.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// A single block wraps the list, giving {"sport-rate-limit": {"sampling-enable": [...]}}; the list
// is not a direct member of the top level.
constexpr Record Envelope({BlockOf("sport-rate-limit", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/sport-rate-limit", .read = "slb/sport-rate-limit/"},
                               .envelope = &Envelope,
                               .name = "SlbSportRateLimit"};

}  // namespace

namespace objects {

// Missing::Keep holds on to the object when a read goes unanswered; slb_rate_limit_log, otherwise
// built alike, uses Missing::ClearSilently.
extern constexpr Object slb_sport_rate_limit = checked(logOnlyStatistics(
    "qbrevand_slb_sport_rate_limit", kClient, "SlbSportRateLimit", Received::FormattedData, Missing::Keep));

}  // namespace objects
}  // namespace qbrevand
