// The primary DNS server, as the echoing client sets it: the same appliance object
// as IpDnsPrimary, read at the collection URL itself.
#include "qbrevand_client/network_system/dns_primary.h"

#include "qbrevand_client/network_system/dns_server.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record Primary({BlockOf("primary", DnsServerInstance)});

}  // namespace

constexpr ObjectClient DnsPrimaryClient{.style = Style::Echoing,
                                        .urls = {.post = "ip/dns/primary", .read = "ip/dns/primary"},
                                        .envelope = &Primary,
                                        .name = "DnsPrimary"};

}  // namespace qbrevand_client
