// qbrevand_ip_dns_primary: the primary DNS server through the log-only client (qbrevand_dns_primary
// sets the same appliance object through the echoing one).
//
// The primary DNS server, as the log-only client sets it.
#include "qbrevand/network_system/dns_server.h"
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record DnsPrimary({BlockOf("primary", DnsServerInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ip/dns/primary", .read = "ip/dns/primary/"},
                               .envelope = &DnsPrimary,
                               .name = "IpDnsPrimary"};

}  // namespace

namespace objects {

extern constexpr Object ip_dns_primary =
    checked(ipSettings("qbrevand_ip_dns_primary", kClient, "IpDnsPrimary", "resourceIpDnsPrimary"));

}  // namespace objects
}  // namespace qbrevand
