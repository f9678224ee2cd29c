// The firewall's SIP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_sip.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes the SIP gateway's port switch and sampled counters, and the client that exchanges them
// under fw/alg/sip.
constexpr Record FwAlgSipInstance({
    {"default-port-disable", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

// The client reaches the settings through this envelope, so a new field belongs in the instance
// record, not here.
constexpr Record FwAlgSip({BlockOf("sip-instance", FwAlgSipInstance)});

}  // namespace

constexpr ObjectClient FwAlgSipClient{
    .urls = {.post = "fw/alg/sip", .read = "fw/alg/sip/"}, .envelope = &FwAlgSip, .name = "FwAlgSip"};

}  // namespace qbrevand_client
