// qbrevand_dns_primary: the primary DNS server through the echoing client, on the
// same appliance object as qbrevand_ip_dns_primary.
//
// The primary DNS server, as the echoing client sets it: the same appliance object
// as IpDnsPrimary, read at the collection URL itself.
#include "qbrevand/network_system/dns_server.h"
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Primary({BlockOf("primary", DnsServerInstance)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "ip/dns/primary", .read = "ip/dns/primary"},
                               .envelope = &Primary,
                               .name = "DnsPrimary"};

}  // namespace

namespace objects {

// The identifier is set once the POST is through.
extern constexpr Object dns_primary = checked([] {
  Object o = keptSettings("qbrevand_dns_primary", kClient, "DnsPrimary", "resourceDnsPrimary");
  o.idAfterPost = true;
  return o;
}());

}  // namespace objects
}  // namespace qbrevand
