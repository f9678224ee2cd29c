// qbrevand_fw_global: the firewall's global settings, one per appliance.
//
// The firewall's global settings, one per appliance.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// One element of the `disable-app-list` list. It comes before FwGlobalInstance because that
// record's constant initializer refers to it.
constexpr Record FwGlobalDisableAppList({
    {"disable-application-category", Text},
    {"disable-application-protocol", Text},
});

constexpr Record FwGlobalInstance({
    {"alg-processing", Text},
    ListOf("disable-app-list", FwGlobalDisableAppList),
    {"disable-ip-fw-sessions", Int},
    {"extended-matching", Text},
    {"listen-on-port-timeout", Int},
    {"natip-ddos-protection", Text},
    {"permit-default-action", Text},
    {"respond-to-user-mac", Int},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

// The settings travel under this single key, so a body has the form {"global-instance":
// {"alg-processing": ...}}.
constexpr Record FwGlobal({BlockOf("global-instance", FwGlobalInstance)});

// The client keeps a pointer to FwGlobal, which stays valid because namespace-scope records have
// static storage. `lines.payload` sets this client's own payload text.
constexpr ObjectClient kClient{.urls = {.post = "fw/global", .read = "fw/global/"},
                               .envelope = &FwGlobal,
                               .name = "FwGlobal",
                               .lines = {
                                   .payload = "[INFO] input payload bytes 0 - ",
                               }};

}  // namespace

namespace objects {

// As a settings object it gets no key, the identifier "49" and blank update and delete trace
// lines.
extern constexpr Object fw_global = checked(firewallObject("qbrevand_fw_global", Role::Settings, "FwGlobal", kClient));

}  // namespace objects
}  // namespace qbrevand
