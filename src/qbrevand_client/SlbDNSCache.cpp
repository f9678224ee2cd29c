// The dns_cache statistics object: its sampling list (echoing style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

const RecordType Envelope{BlockOf("dns-cache", SamplingWithUuid)};

}  // namespace

const ObjectClient SlbDNSCacheClient{
    .style = Style::Echoing, .path = "slb/dns-cache", .envelope = &Envelope, .name = "SlbDNSCache"};

}  // namespace qbrevand_client
