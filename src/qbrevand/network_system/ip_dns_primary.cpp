// qbrevand_ip_dns_primary: the primary DNS server through the log-only client (qbrevand_dns_primary
// sets the same appliance object through the echoing one).
#include "qbrevand_client/network_system/ip_dns_primary.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpDnsPrimary =
    ipSettings("qbrevand_ip_dns_primary", qbrevand_client::IpDnsPrimaryClient, "IpDnsPrimary", "resourceIpDnsPrimary");

}  // namespace

const Object& resourceIpDnsPrimary() { return kIpDnsPrimary; }

}  // namespace qbrevand
