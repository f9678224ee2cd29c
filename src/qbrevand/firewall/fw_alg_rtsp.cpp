// qbrevand_fw_alg_rtsp: the firewall's RTSP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_rtsp.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwAlgRtsp =
    firewallObject("qbrevand_fw_alg_rtsp", Role::Settings, "FwAlgRtsp", qbrevand_client::FwAlgRtspClient);

}  // namespace

const Object& resourceFwAlgRtsp() { return kFwAlgRtsp; }

}  // namespace qbrevand
