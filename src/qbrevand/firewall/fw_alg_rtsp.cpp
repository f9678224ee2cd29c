// qbrevand_fw_alg_rtsp: the firewall's RTSP application-level gateway.
//
// The firewall's RTSP application-level gateway.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwAlgRtspInstance({
    {"default-port-disable", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record FwAlgRtsp({BlockOf("rtsp-instance", FwAlgRtspInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/alg/rtsp", .read = "fw/alg/rtsp/"}, .envelope = &FwAlgRtsp, .name = "FwAlgRtsp"};

}  // namespace

namespace objects {

extern constexpr Object fw_alg_rtsp =
    checked(firewallObject("qbrevand_fw_alg_rtsp", Role::Settings, "FwAlgRtsp", kClient));

}  // namespace objects
}  // namespace qbrevand
