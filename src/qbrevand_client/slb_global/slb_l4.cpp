// The l4 statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("l4", SamplingOnly)});

}  // namespace

// Its lines call the operations PostSlL4 and GetSlL4.
constexpr ObjectClient SlbL4Client{
    .style = Style::LogOnly, .urls = {.post = "slb/l4", .read = "slb/l4/"}, .envelope = &Envelope, .name = "SlL4"};

}  // namespace qbrevand_client
