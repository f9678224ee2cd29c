// The l7session statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("l7session", SamplingOnly)});

}  // namespace

// Its lines call the operations PostSlL7session and GetSlL7session.
constexpr ObjectClient SlbL7sessionClient{.style = Style::LogOnly,
                                          .urls = {.post = "slb/l7session", .read = "slb/l7session/"},
                                          .envelope = &Envelope,
                                          .name = "SlL7session"};

}  // namespace qbrevand_client
