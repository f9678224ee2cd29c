// The http_proxy statistics object: its sampling list, two counter groups an entry (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("http-proxy", TwoCounterSamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbHttpProxyClient{.style = Style::Echoing,
                                          .urls = {.post = "slb/http-proxy", .read = "slb/http-proxy"},
                                          .envelope = &Envelope,
                                          .name = "SlbHttpProxy"};

}  // namespace qbrevand_client
