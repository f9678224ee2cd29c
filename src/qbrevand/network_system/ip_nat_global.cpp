// qbrevand_ip_nat_global: the global NAT option, a settings object.
//
// The global NAT option that resets idle TCP connections (log-only style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record NatGlobalInstance({
    {"uuid", Text, Unread},
    {"reset-idle-tcp-conn", Int},
});

constexpr Record NatGlobal({BlockOf("nat-global", NatGlobalInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ip/nat-global", .read = "ip/nat-global/"},
                               .envelope = &NatGlobal,
                               .name = "IpNatGlobal"};

}  // namespace

namespace objects {

extern constexpr Object ip_nat_global =
    checked(ipSettings("qbrevand_ip_nat_global", kClient, "IpNatGlobal", "resourceIpNatGlobal"));

}  // namespace objects
}  // namespace qbrevand
