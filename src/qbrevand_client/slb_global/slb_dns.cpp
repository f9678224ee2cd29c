// The dns statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("dns", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbDNSClient{
    .style = Style::Echoing, .urls = {.post = "slb/dns", .read = "slb/dns"}, .envelope = &Envelope, .name = "SlbDNS"};

}  // namespace qbrevand_client
