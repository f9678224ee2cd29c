// The smpp statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("smpp", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbSmppClient{.style = Style::LogOnly,
                                     .urls = {.post = "slb/smpp", .read = "slb/smpp/"},
                                     .envelope = &Envelope,
                                     .name = "SlbSmpp"};

}  // namespace qbrevand_client
