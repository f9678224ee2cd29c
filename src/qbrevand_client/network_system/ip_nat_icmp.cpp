// The ICMP handling of IPv4 NAT (log-only style).
#include "qbrevand_client/network_system/ip_nat_icmp.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record NatIcmpInstance({
    {"always-source-nat-errors", Int},
    {"respond-to-ping", Int},
    {"uuid", Text, Unread},
});

// The block name icmp is also that of the ip/icmp object, whose record has other fields. The URL
// tells the two apart, so this envelope belongs with ip/nat/icmp alone.
constexpr Record NatIcmp({BlockOf("icmp", NatIcmpInstance)});

}  // namespace

constexpr ObjectClient IpNatIcmpClient{.style = Style::LogOnly,
                                       .urls = {.post = "ip/nat/icmp", .read = "ip/nat/icmp/"},
                                       .envelope = &NatIcmp,
                                       .name = "IpNatIcmp"};

}  // namespace qbrevand_client
