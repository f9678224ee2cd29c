// qbrevand_slb_dns: which counter groups the appliance samples for dns.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Envelope({BlockOf("dns", SamplingWithUuid)});

constexpr ObjectClient kClient{
    .style = Style::Echoing, .urls = {.post = "slb/dns", .read = "slb/dns"}, .envelope = &Envelope, .name = "SlbDNS"};

}  // namespace

namespace objects {

extern constexpr Object slb_dns = checked(echoingSettings("qbrevand_slb_dns", kClient, "dns", "resourceSlbDNS"));

}  // namespace objects
}  // namespace qbrevand
