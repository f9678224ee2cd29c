// The proxy statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("proxy", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbProxyClient{.style = Style::LogOnly,
                                      .urls = {.post = "slb/proxy", .read = "slb/proxy/"},
                                      .envelope = &Envelope,
                                      .name = "SlbProxy"};

}  // namespace qbrevand_client
