// The primary DNS server, as the log-only client sets it.
#include "qbrevand_client/network_system/ip_dns_primary.h"

#include "qbrevand_client/network_system/dns_server.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record DnsPrimary({BlockOf("primary", DnsServerInstance)});

}  // namespace

constexpr ObjectClient IpDnsPrimaryClient{.style = Style::LogOnly,
                                          .urls = {.post = "ip/dns/primary", .read = "ip/dns/primary/"},
                                          .envelope = &DnsPrimary,
                                          .name = "IpDnsPrimary"};

}  // namespace qbrevand_client
