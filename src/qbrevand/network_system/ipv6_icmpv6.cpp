// qbrevand_ipv6_icmpv6: IPv6 ICMPv6 settings, a settings object.
//
// The IPv6 ICMPv6 settings (log-only style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The appliance takes this record whole: zeros and the empty uuid go out too.
constexpr Record Icmpv6Instance(
    {
        {"redirect", Int},
        {"unreachable", Int},
        {"uuid", Text, Unread},
    },
    /*sendAll=*/true);

constexpr Record Icmpv6({BlockOf("icmpv6", Icmpv6Instance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ipv6/icmpv6", .read = "ipv6/icmpv6/"},
                               .envelope = &Icmpv6,
                               .name = "Ipv6Icmpv6"};

}  // namespace

namespace objects {

extern constexpr Object ipv6_icmpv6 =
    checked(ipSettings("qbrevand_ipv6_icmpv6", kClient, "Ipv6Icmpv6", "resourceIpv6Icmpv6"));

}  // namespace objects
}  // namespace qbrevand
