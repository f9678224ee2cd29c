// qbrevand_fw_app: counter sampling of the firewall's applications.
//
// Counter sampling of the firewall's applications.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwAppInstance({
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record FwApp({BlockOf("app-instance", FwAppInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/app", .read = "fw/app/"}, .envelope = &FwApp, .name = "FwApp"};

}  // namespace

namespace objects {

extern constexpr Object fw_app = checked(firewallObject("qbrevand_fw_app", Role::Settings, "FwApp", kClient));

}  // namespace objects
}  // namespace qbrevand
