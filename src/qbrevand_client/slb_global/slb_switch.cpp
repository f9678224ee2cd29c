// The switch statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("switch", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbSwitchClient{.style = Style::LogOnly,
                                       .urls = {.post = "slb/switch", .read = "slb/switch/"},
                                       .envelope = &Envelope,
                                       .name = "SlbSwitch"};

}  // namespace qbrevand_client
