// qbrevand_ip_dns_suffix: the DNS domain suffix, a settings object.
#include "qbrevand_client/network_system/ip_dns_suffix.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpDnsSuffix =
    ipSettings("qbrevand_ip_dns_suffix", qbrevand_client::IpDnsSuffixClient, "IpDnsSuffix", "resourceIpDnsSuffix");

}  // namespace

const Object& resourceIpDnsSuffix() { return kIpDnsSuffix; }

}  // namespace qbrevand
