// The secondary DNS server; the appliance spells its object with a capital S.
#include "qbrevand_client/network_system/ip_dns_secondary.h"

#include "qbrevand_client/network_system/dns_server.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record DnsSecondary({BlockOf("Secondary", DnsServerInstance)});

}  // namespace

constexpr ObjectClient IpDnsSecondaryClient{.style = Style::LogOnly,
                                            .urls = {.post = "ip/dns/Secondary", .read = "ip/dns/Secondary/"},
                                            .envelope = &DnsSecondary,
                                            .name = "IpDnsSecondary"};

}  // namespace qbrevand_client
