// qbrevand_ip_dns_secondary: the secondary DNS server, a settings object.
//
// The secondary DNS server; the appliance spells its object with a capital S.
#include "qbrevand/network_system/dns_server.h"
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record DnsSecondary({BlockOf("Secondary", DnsServerInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ip/dns/Secondary", .read = "ip/dns/Secondary/"},
                               .envelope = &DnsSecondary,
                               .name = "IpDnsSecondary"};

}  // namespace

namespace objects {

extern constexpr Object ip_dns_secondary =
    checked(ipSettings("qbrevand_ip_dns_secondary", kClient, "IpDnsSecondary", "resourceIpDnsSecondary"));

}  // namespace objects
}  // namespace qbrevand
