// qbrevand_ipv6_nat_icmpv6: ICMPv6 handling of IPv6 NAT, a settings object.
#include "qbrevand_client/network_system/ipv6_nat_icmpv6.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpv6NatIcmpv6 = ipSettings("qbrevand_ipv6_nat_icmpv6", qbrevand_client::Ipv6NatIcmpv6Client,
                                             "Ipv6NatIcmpv6", "resourceIpv6NatIcmpv6");

}  // namespace

const Object& resourceIpv6NatIcmpv6() { return kIpv6NatIcmpv6; }

}  // namespace qbrevand
