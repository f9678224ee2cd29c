// The health_stat statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("health-stat", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbHealthStatClient{.style = Style::Echoing,
                                           .urls = {.post = "slb/health-stat", .read = "slb/health-stat"},
                                           .envelope = &Envelope,
                                           .name = "SlbHealthStat"};

}  // namespace qbrevand_client
