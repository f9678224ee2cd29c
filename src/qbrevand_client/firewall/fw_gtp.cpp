// The firewall's GTP setting.
#include "qbrevand_client/firewall/fw_gtp.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes the GTP setting, a text value, with its sampled counters, and the client that
// exchanges them under fw/gtp.
constexpr Record FwGtpInstance({
    {"gtp-value", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

// Versions and nested GTP have records and paths of their own.
constexpr Record FwGtp({BlockOf("gtp-instance", FwGtpInstance)});

}  // namespace

constexpr ObjectClient FwGtpClient{.urls = {.post = "fw/gtp", .read = "fw/gtp/"}, .envelope = &FwGtp, .name = "FwGtp"};

}  // namespace qbrevand_client
