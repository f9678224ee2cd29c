// The fast_http_proxy statistics object: its sampling list, two counter groups an entry (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("fast-http-proxy", TwoCounterSamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbFastHttpProxyClient{.style = Style::Echoing,
                                              .urls = {.post = "slb/fast-http-proxy", .read = "slb/fast-http-proxy"},
                                              .envelope = &Envelope,
                                              .name = "SlbFastHttpProxy"};

}  // namespace qbrevand_client
