// The ssl_forward_proxy statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("ssl-forward-proxy", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbSSLForwardProxyClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/ssl-forward-proxy", .read = "slb/ssl-forward-proxy/"},
    .envelope = &Envelope,
    .name = "SlbSSLForwardProxy"};

}  // namespace qbrevand_client
