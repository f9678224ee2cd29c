// The perf statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("perf", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbPerfClient{.style = Style::LogOnly,
                                     .urls = {.post = "slb/perf", .read = "slb/perf/"},
                                     .envelope = &Envelope,
                                     .name = "SlbPerf"};

}  // namespace qbrevand_client
