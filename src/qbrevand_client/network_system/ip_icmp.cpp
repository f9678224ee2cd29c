// The IPv4 ICMP redirect and unreachable settings (log-only style).
#include "qbrevand_client/network_system/ip_icmp.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record IcmpInstance({
    {"redirect", Int},
    {"unreachable", Int},
    {"uuid", Text, Unread},
});

constexpr Record Icmp({BlockOf("icmp", IcmpInstance)});

}  // namespace

constexpr ObjectClient IpIcmpClient{
    .style = Style::LogOnly, .urls = {.post = "ip/icmp", .read = "ip/icmp/"}, .envelope = &Icmp, .name = "IpIcmp"};

}  // namespace qbrevand_client
