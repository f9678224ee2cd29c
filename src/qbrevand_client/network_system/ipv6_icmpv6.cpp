// The IPv6 ICMPv6 settings (log-only style).
#include "qbrevand_client/network_system/ipv6_icmpv6.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The appliance takes this record whole: zeros and the empty uuid go out too.
constexpr Record Icmpv6Instance(
    {
        {"redirect", Int},
        {"unreachable", Int},
        {"uuid", Text, Unread},
    },
    /*sendAll=*/true);

constexpr Record Icmpv6({BlockOf("icmpv6", Icmpv6Instance)});

}  // namespace

constexpr ObjectClient Ipv6Icmpv6Client{.style = Style::LogOnly,
                                        .urls = {.post = "ipv6/icmpv6", .read = "ipv6/icmpv6/"},
                                        .envelope = &Icmpv6,
                                        .name = "Ipv6Icmpv6"};

}  // namespace qbrevand_client
