// The NAT application-level gateway for PPTP (log-only style).
#include "qbrevand_client/network_system/ip_nat_alg_pptp.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// The name pptp stands at two levels: this text field lies inside the block of the same name in
// the envelope below, so the setting is found at pptp, then pptp.
constexpr Record NatAlgPptpInstance({
    {"pptp", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record NatAlgPptp({BlockOf("pptp", NatAlgPptpInstance)});

}  // namespace

// A read uses the template with the trailing slash; a post uses the one without.
constexpr ObjectClient IpNatAlgPptpClient{.style = Style::LogOnly,
                                          .urls = {.post = "ip/nat/alg/pptp", .read = "ip/nat/alg/pptp/"},
                                          .envelope = &NatAlgPptp,
                                          .name = "IpNatAlgPptp"};

}  // namespace qbrevand_client
