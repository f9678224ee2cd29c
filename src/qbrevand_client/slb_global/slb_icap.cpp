// The icap statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("icap", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbIcapClient{.style = Style::LogOnly,
                                     .urls = {.post = "slb/icap", .read = "slb/icap"},
                                     .envelope = &Envelope,
                                     .name = "SlbIcap"};

}  // namespace qbrevand_client
