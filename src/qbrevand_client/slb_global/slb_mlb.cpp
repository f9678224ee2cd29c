// The mlb statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("mlb", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbMlbClient{
    .style = Style::LogOnly, .urls = {.post = "slb/mlb", .read = "slb/mlb/"}, .envelope = &Envelope, .name = "SlbMlb"};

}  // namespace qbrevand_client
