// qbrevand_ip_nat_icmp: ICMP handling of IPv4 NAT, a settings object.
#include "qbrevand_client/network_system/ip_nat_icmp.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpNatIcmp =
    ipSettings("qbrevand_ip_nat_icmp", qbrevand_client::IpNatIcmpClient, "IpNatIcmp", "resourceIpNatIcmp");

}  // namespace

const Object& resourceIpNatIcmp() { return kIpNatIcmp; }

}  // namespace qbrevand
