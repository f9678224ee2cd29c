// The ICMPv6 handling of IPv6 NAT (log-only style).
#include "qbrevand_client/network_system/ipv6_nat_icmpv6.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Unlike the record of ipv6/icmpv6, this one does not set sendAll.
constexpr Record NatIcmpv6Instance({
    {"respond-to-ping", Int},
    {"uuid", Text, Unread},
});

// The envelope has the same block name, icmpv6, as the ipv6/icmpv6 object but holds different
// fields, so the two must not be exchanged.
constexpr Record NatIcmpv6({BlockOf("icmpv6", NatIcmpv6Instance)});

}  // namespace

constexpr ObjectClient Ipv6NatIcmpv6Client{.style = Style::LogOnly,
                                           .urls = {.post = "ipv6/nat/icmpv6", .read = "ipv6/nat/icmpv6/"},
                                           .envelope = &NatIcmpv6,
                                           .name = "Ipv6NatIcmpv6"};

}  // namespace qbrevand_client
