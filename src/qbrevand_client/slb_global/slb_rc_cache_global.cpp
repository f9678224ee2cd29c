// The rc_cache_global statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("rc-cache-global", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbRcCacheGlobalClient{.style = Style::LogOnly,
                                              .urls = {.post = "slb/rc-cache-global", .read = "slb/rc-cache-global/"},
                                              .envelope = &Envelope,
                                              .name = "SlbRcCacheGlobal"};

}  // namespace qbrevand_client
