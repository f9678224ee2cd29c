// qbrevand_slb_rc_cache_global: which counter groups the appliance samples for rc_cache_global.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The feature is one hyphenated key, "rc-cache-global", at the top level; "global" is part of that
// key and not a nested block.
constexpr Record Envelope({BlockOf("rc-cache-global", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/rc-cache-global", .read = "slb/rc-cache-global/"},
                               .envelope = &Envelope,
                               .name = "SlbRcCacheGlobal"};

}  // namespace

namespace objects {

// The type string, the client and the trace stem are passed side by side, so a copy of this object
// for another feature must change each of them.
extern constexpr Object slb_rc_cache_global = checked(logOnlyStatistics(
    "qbrevand_slb_rc_cache_global", kClient, "SlbRcCacheGlobal", Received::FormattedData, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
