// qbrevand_fw_alg_pptp: the firewall's PPTP application-level gateway.
//
// The firewall's PPTP application-level gateway.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwAlgPptpInstance({
    {"default-port-disable", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record FwAlgPptp({BlockOf("pptp-instance", FwAlgPptpInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/alg/pptp", .read = "fw/alg/pptp/"}, .envelope = &FwAlgPptp, .name = "FwAlgPptp"};

}  // namespace

namespace objects {

extern constexpr Object fw_alg_pptp =
    checked(firewallObject("qbrevand_fw_alg_pptp", Role::Settings, "FwAlgPptp", kClient));

}  // namespace objects
}  // namespace qbrevand
