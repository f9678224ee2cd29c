// The firewall's RTSP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_rtsp.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes the RTSP gateway's port switch and sampled counters, and the client that exchanges
// them under fw/alg/rtsp.
constexpr Record FwAlgRtspInstance({
    {"default-port-disable", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

// The key "rtsp-instance" is part of the wire format; renaming the C++ record does not change it.
constexpr Record FwAlgRtsp({BlockOf("rtsp-instance", FwAlgRtspInstance)});

}  // namespace

constexpr ObjectClient FwAlgRtspClient{
    .urls = {.post = "fw/alg/rtsp", .read = "fw/alg/rtsp/"}, .envelope = &FwAlgRtsp, .name = "FwAlgRtsp"};

}  // namespace qbrevand_client
