// qbrevand_ip_dns_secondary: the secondary DNS server, a settings object.
#include "qbrevand_client/network_system/ip_dns_secondary.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpDnsSecondary = ipSettings("qbrevand_ip_dns_secondary", qbrevand_client::IpDnsSecondaryClient,
                                              "IpDnsSecondary", "resourceIpDnsSecondary");

}  // namespace

const Object& resourceIpDnsSecondary() { return kIpDnsSecondary; }

}  // namespace qbrevand
