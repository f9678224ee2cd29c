// The firewall's FTP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_ftp.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes the FTP gateway's port switch and its list of sampled counters, and ties them to the
// fw/alg/ftp paths.
constexpr Record FwAlgFtpInstance({
    {"default-port-disable", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

// The envelope wraps the settings in a single block, so the body has one top-level key.
constexpr Record FwAlgFtp({BlockOf("ftp-instance", FwAlgFtpInstance)});

}  // namespace

constexpr ObjectClient FwAlgFtpClient{
    .urls = {.post = "fw/alg/ftp", .read = "fw/alg/ftp/"}, .envelope = &FwAlgFtp, .name = "FwAlgFtp"};

}  // namespace qbrevand_client
