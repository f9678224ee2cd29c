// qbrevand_ip_nat_icmp: ICMP handling of IPv4 NAT, a settings object.
//
// The ICMP handling of IPv4 NAT (log-only style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record NatIcmpInstance({
    {"always-source-nat-errors", Int},
    {"respond-to-ping", Int},
    {"uuid", Text, Unread},
});

constexpr Record NatIcmp({BlockOf("icmp", NatIcmpInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ip/nat/icmp", .read = "ip/nat/icmp/"},
                               .envelope = &NatIcmp,
                               .name = "IpNatIcmp"};

}  // namespace

namespace objects {

extern constexpr Object ip_nat_icmp =
    checked(ipSettings("qbrevand_ip_nat_icmp", kClient, "IpNatIcmp", "resourceIpNatIcmp"));

}  // namespace objects
}  // namespace qbrevand
