// The persist statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("persist", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbpersistClient{.style = Style::LogOnly,
                                        .urls = {.post = "slb/persist", .read = "slb/persist/"},
                                        .envelope = &Envelope,
                                        .name = "Slbpersist"};

}  // namespace qbrevand_client
