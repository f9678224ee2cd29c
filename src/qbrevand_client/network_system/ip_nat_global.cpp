// The global NAT option that resets idle TCP connections (log-only style).
#include "qbrevand_client/network_system/ip_nat_global.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record NatGlobalInstance({
    {"uuid", Text, Unread},
    {"reset-idle-tcp-conn", Int},
});

constexpr Record NatGlobal({BlockOf("nat-global", NatGlobalInstance)});

}  // namespace

constexpr ObjectClient IpNatGlobalClient{.style = Style::LogOnly,
                                         .urls = {.post = "ip/nat-global", .read = "ip/nat-global/"},
                                         .envelope = &NatGlobal,
                                         .name = "IpNatGlobal"};

}  // namespace qbrevand_client
