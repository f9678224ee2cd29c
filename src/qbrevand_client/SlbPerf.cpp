// The perf statistics object: its sampling list (log-only style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("perf", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbPerfClient{.style = Style::LogOnly, .path = "slb/perf", .envelope = &Envelope, .name = "SlbPerf"};

}  // namespace qbrevand_client
