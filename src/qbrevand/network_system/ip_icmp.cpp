// qbrevand_ip_icmp: IPv4 ICMP settings, a settings object.
//
// The IPv4 ICMP redirect and unreachable settings (log-only style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record IcmpInstance({
    {"redirect", Int},
    {"unreachable", Int},
    {"uuid", Text, Unread},
});

constexpr Record Icmp({BlockOf("icmp", IcmpInstance)});

constexpr ObjectClient kClient{
    .style = Style::LogOnly, .urls = {.post = "ip/icmp", .read = "ip/icmp/"}, .envelope = &Icmp, .name = "IpIcmp"};

}  // namespace

namespace objects {

extern constexpr Object ip_icmp = checked(ipSettings("qbrevand_ip_icmp", kClient, "IpIcmp", "resourceIpIcmp"));

}  // namespace objects
}  // namespace qbrevand
