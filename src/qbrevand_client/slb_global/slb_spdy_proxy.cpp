// The spdy_proxy statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("spdy-proxy", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbSpdyProxyClient{.style = Style::LogOnly,
                                          .urls = {.post = "slb/spdy-proxy", .read = "slb/spdy-proxy/"},
                                          .envelope = &Envelope,
                                          .name = "SlbSpdyProxy"};

}  // namespace qbrevand_client
