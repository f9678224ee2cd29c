// qbrevand_ip_address: the appliance's IPv4 address, a settings object.
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record IPAddressInstance({
    {"ip-addr", Text},
    {"ip-mask", Text},
    {"uuid", Text, Unread},
});

constexpr Record IPAddress({BlockOf("address", IPAddressInstance)});

// The read URL ends in "/", the POST's does not.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ip/address", .read = "ip/address/"},
                               .envelope = &IPAddress,
                               .name = "IPAddress"};

// Starts from the shared IP settings and changes what a read does: it logs the identifier when
// fetching, and when nothing is found it logs that too before clearing, where ipSettings alone
// would clear silently. Being constexpr, it lets the object below be built at compile time.
constexpr Object ipAddress() {
  Object o = ipSettings("qbrevand_ip_address", kClient, "IPAddress", "resourceIPAddress");
  o.trace.fetching = direct("[INFO] Fetching service Read", Arg::Id);
  o.trace.notFound = direct("[INFO] No data found ", Arg::Id);
  o.missing = Missing::Clear;
  return o;
}

}  // namespace

namespace objects {

extern constexpr Object ip_address = checked(ipAddress());

}  // namespace objects
}  // namespace qbrevand
