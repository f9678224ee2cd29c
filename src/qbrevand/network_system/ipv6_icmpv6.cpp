// qbrevand_ipv6_icmpv6: IPv6 ICMPv6 settings, a settings object.
#include "qbrevand_client/network_system/ipv6_icmpv6.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpv6Icmpv6 =
    ipSettings("qbrevand_ipv6_icmpv6", qbrevand_client::Ipv6Icmpv6Client, "Ipv6Icmpv6", "resourceIpv6Icmpv6");

}  // namespace

const Object& resourceIpv6Icmpv6() { return kIpv6Icmpv6; }

}  // namespace qbrevand
