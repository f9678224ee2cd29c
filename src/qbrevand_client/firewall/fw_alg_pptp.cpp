// The firewall's PPTP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_pptp.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes the PPTP gateway's port switch and sampled counters, and the client that exchanges
// them under fw/alg/pptp.
constexpr Record FwAlgPptpInstance({
    {"default-port-disable", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

// It must follow the instance record, which it names, and precede the client that points to it.
constexpr Record FwAlgPptp({BlockOf("pptp-instance", FwAlgPptpInstance)});

}  // namespace

constexpr ObjectClient FwAlgPptpClient{
    .urls = {.post = "fw/alg/pptp", .read = "fw/alg/pptp/"}, .envelope = &FwAlgPptp, .name = "FwAlgPptp"};

}  // namespace qbrevand_client
