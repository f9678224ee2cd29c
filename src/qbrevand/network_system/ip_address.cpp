// qbrevand_ip_address: the appliance's IPv4 address, a settings object.
#include "qbrevand_client/network_system/ip_address.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object ipAddress() {
  Object o = ipSettings("qbrevand_ip_address", qbrevand_client::IPAddressClient, "IPAddress", "resourceIPAddress");
  o.trace.fetching = direct("[INFO] Fetching service Read", Arg::Id);
  o.trace.notFound = direct("[INFO] No data found ", Arg::Id);
  o.missing = Missing::Clear;
  return o;
}

constexpr Object kIPAddress = ipAddress();

}  // namespace

const Object& resourceIPAddress() { return kIPAddress; }

}  // namespace qbrevand
