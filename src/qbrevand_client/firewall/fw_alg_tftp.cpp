// The firewall's TFTP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_tftp.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes the TFTP gateway's port switch and sampled counters, and the client that exchanges
// them under fw/alg/tftp.
constexpr Record FwAlgTftpInstance({
    {"default-port-disable", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

// The sampling entries come from a shared record, so a change to that record reaches this body
// too.
constexpr Record FwAlgTftp({BlockOf("tftp-instance", FwAlgTftpInstance)});

}  // namespace

constexpr ObjectClient FwAlgTftpClient{
    .urls = {.post = "fw/alg/tftp", .read = "fw/alg/tftp/"}, .envelope = &FwAlgTftp, .name = "FwAlgTftp"};

}  // namespace qbrevand_client
