// qbrevand_slb_dns_cache: which counter groups the appliance samples for dns_cache.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Sends the shared sampling record under "dns-cache" through one path and publishes the client as
// an echoing settings object.
constexpr Record Envelope({BlockOf("dns-cache", SamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/dns-cache", .read = "slb/dns-cache"},
                               .envelope = &Envelope,
                               .name = "SlbDNSCache"};

}  // namespace

namespace objects {

// The log word differs from the wire name: Create logs "[INFO] Creating DNSCache (Inside
// resourceSlbDNSCacheCreate)".
extern constexpr Object slb_dns_cache =
    checked(echoingSettings("qbrevand_slb_dns_cache", kClient, "DNSCache", "resourceSlbDNSCache"));

}  // namespace objects
}  // namespace qbrevand
