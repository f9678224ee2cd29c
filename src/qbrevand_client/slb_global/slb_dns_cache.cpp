// The dns_cache statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("dns-cache", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbDNSCacheClient{.style = Style::Echoing,
                                         .urls = {.post = "slb/dns-cache", .read = "slb/dns-cache"},
                                         .envelope = &Envelope,
                                         .name = "SlbDNSCache"};

}  // namespace qbrevand_client
