// qbrevand_ip_nat_alg_pptp: the NAT gateway for PPTP, a settings object.
//
// The NAT application-level gateway for PPTP (log-only style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record NatAlgPptpInstance({
    {"pptp", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record NatAlgPptp({BlockOf("pptp", NatAlgPptpInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ip/nat/alg/pptp", .read = "ip/nat/alg/pptp/"},
                               .envelope = &NatAlgPptp,
                               .name = "IpNatAlgPptp"};

}  // namespace

namespace objects {

extern constexpr Object ip_nat_alg_pptp =
    checked(ipSettings("qbrevand_ip_nat_alg_pptp", kClient, "IpNatAlgPptp", "resourceIpNatAlgPptp"));

}  // namespace objects
}  // namespace qbrevand
