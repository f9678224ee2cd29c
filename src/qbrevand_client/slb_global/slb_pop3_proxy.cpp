// The pop3_proxy statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("pop3-proxy", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbPop3ProxyClient{.style = Style::LogOnly,
                                          .urls = {.post = "slb/pop3-proxy", .read = "slb/pop3-proxy/"},
                                          .envelope = &Envelope,
                                          .name = "SlbPop3Proxy"};

}  // namespace qbrevand_client
