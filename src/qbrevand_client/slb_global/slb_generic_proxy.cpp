// The generic_proxy statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("generic-proxy", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbGenericProxyClient{.style = Style::Echoing,
                                             .urls = {.post = "slb/generic-proxy", .read = "slb/generic-proxy"},
                                             .envelope = &Envelope,
                                             .name = "SlbGenericProxy"};

}  // namespace qbrevand_client
