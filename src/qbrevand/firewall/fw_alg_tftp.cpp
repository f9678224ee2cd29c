// qbrevand_fw_alg_tftp: the firewall's TFTP application-level gateway.
//
// The firewall's TFTP application-level gateway.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwAlgTftpInstance({
    {"default-port-disable", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record FwAlgTftp({BlockOf("tftp-instance", FwAlgTftpInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/alg/tftp", .read = "fw/alg/tftp/"}, .envelope = &FwAlgTftp, .name = "FwAlgTftp"};

}  // namespace

namespace objects {

extern constexpr Object fw_alg_tftp =
    checked(firewallObject("qbrevand_fw_alg_tftp", Role::Settings, "FwAlgTftp", kClient));

}  // namespace objects
}  // namespace qbrevand
