// qbrevand_dns_primary: the primary DNS server through the echoing client, on the
// same appliance object as qbrevand_ip_dns_primary.
#include "qbrevand_client/network_system/dns_primary.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

// The identifier is set once the POST is through.
constexpr Object kDnsPrimary = [] {
  Object o =
      keptSettings("qbrevand_dns_primary", qbrevand_client::DnsPrimaryClient, "DnsPrimary", "resourceDnsPrimary");
  o.idAfterPost = true;
  return o;
}();

}  // namespace

const Object& resourceDnsPrimary() { return kDnsPrimary; }

}  // namespace qbrevand
