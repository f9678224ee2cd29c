// qbrevand_fw_alg_sip: the firewall's SIP application-level gateway.
//
// The firewall's SIP application-level gateway.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwAlgSipInstance({
    {"default-port-disable", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record FwAlgSip({BlockOf("sip-instance", FwAlgSipInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/alg/sip", .read = "fw/alg/sip/"}, .envelope = &FwAlgSip, .name = "FwAlgSip"};

}  // namespace

namespace objects {

extern constexpr Object fw_alg_sip =
    checked(firewallObject("qbrevand_fw_alg_sip", Role::Settings, "FwAlgSip", kClient));

}  // namespace objects
}  // namespace qbrevand
