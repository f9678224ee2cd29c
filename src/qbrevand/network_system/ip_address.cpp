// qbrevand_ip_address: the appliance's IPv4 address, a settings object.
//
// The appliance's own IPv4 address: record and client operations (log-only style).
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

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ip/address", .read = "ip/address/"},
                               .envelope = &IPAddress,
                               .name = "IPAddress"};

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
