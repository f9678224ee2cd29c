// qbrevand_ipv6_nat_icmpv6: ICMPv6 handling of IPv6 NAT, a settings object.
//
// The ICMPv6 handling of IPv6 NAT (log-only style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record NatIcmpv6Instance({
    {"respond-to-ping", Int},
    {"uuid", Text, Unread},
});

constexpr Record NatIcmpv6({BlockOf("icmpv6", NatIcmpv6Instance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ipv6/nat/icmpv6", .read = "ipv6/nat/icmpv6/"},
                               .envelope = &NatIcmpv6,
                               .name = "Ipv6NatIcmpv6"};

}  // namespace

namespace objects {

extern constexpr Object ipv6_nat_icmpv6 =
    checked(ipSettings("qbrevand_ipv6_nat_icmpv6", kClient, "Ipv6NatIcmpv6", "resourceIpv6NatIcmpv6"));

}  // namespace objects
}  // namespace qbrevand
