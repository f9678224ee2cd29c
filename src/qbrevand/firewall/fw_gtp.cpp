// qbrevand_fw_gtp: the firewall's GTP setting.
//
// The firewall's GTP setting.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwGtpInstance({
    {"gtp-value", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record FwGtp({BlockOf("gtp-instance", FwGtpInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/gtp", .read = "fw/gtp/"}, .envelope = &FwGtp, .name = "FwGtp"};

}  // namespace

namespace objects {

extern constexpr Object fw_gtp = checked(firewallObject("qbrevand_fw_gtp", Role::Settings, "FwGtp", kClient));

}  // namespace objects
}  // namespace qbrevand
