// qbrevand_fw_alg_ftp: the firewall's FTP application-level gateway.
//
// The firewall's FTP application-level gateway.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwAlgFtpInstance({
    {"default-port-disable", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record FwAlgFtp({BlockOf("ftp-instance", FwAlgFtpInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/alg/ftp", .read = "fw/alg/ftp/"}, .envelope = &FwAlgFtp, .name = "FwAlgFtp"};

}  // namespace

namespace objects {

extern constexpr Object fw_alg_ftp =
    checked(firewallObject("qbrevand_fw_alg_ftp", Role::Settings, "FwAlgFtp", kClient));

}  // namespace objects
}  // namespace qbrevand
