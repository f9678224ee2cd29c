// The switch statistics object: its sampling list (log-only style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("switch", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbSwitchClient{
    .style = Style::LogOnly, .path = "slb/switch", .envelope = &Envelope, .name = "SlbSwitch"};

}  // namespace qbrevand_client
