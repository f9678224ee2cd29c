// The passthrough statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("passthrough", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbPassthroughClient{.style = Style::LogOnly,
                                            .urls = {.post = "slb/passthrough", .read = "slb/passthrough/"},
                                            .envelope = &Envelope,
                                            .name = "SlbPassthrough"};

}  // namespace qbrevand_client
