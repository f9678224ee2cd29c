// qbrevand_vrrp_common: the appliance-wide VRRP settings, named by the device number.
//
// The appliance-wide VRRP settings (echoing style); a read also logs the raw reply.
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record HostidAppendToVrid({
    {"hostid-append-to-vrid-value", Int, WhenSet},
    {"hostid-append-to-vrid-default", Int, AlwaysSent},
});

constexpr Record InlineModeCfg({
    {"inline-mode", Int, AlwaysSent},
    {"preferred-trunk", Int, WhenSet},
    {"preferred-port", Int, WhenSet},
});

// The appliance wants the switches for forwarding on standby, the default
// VRID and inline mode in every body, 0 included.
constexpr Record Common({
    {"forward-l4-packet-on-standby", Int, AlwaysSent},
    {"get-ready-time", Int},
    {"hello-interval", Int},
    {"uuid", Text},
    {"preemption-delay", Int},
    {"set-id", Int},
    {"device-id", Int},
    {"arp-retry", Int},
    {"dead-timer", Int},
    {"disable-default-vrid", Int, AlwaysSent},
    {"track-event-delay", Int},
    {"action", Text},
    BlockOf("hostid-append-to-vrid", HostidAppendToVrid, AlwaysSent),
    {"restart-time", Int},
    BlockOf("inline-mode-cfg", InlineModeCfg, AlwaysSent),
});

constexpr Record CommonInstance({BlockOf("common", Common)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "quenra/common", .read = "quenra/common"},
                               .envelope = &CommonInstance,
                               .name = "VrrpCommon",
                               .lines = {
                                   .readRawTitle = "Common instance from Read",
                               }};

}  // namespace

namespace objects {

extern constexpr Object vrrp_common = checked([] {
  Object o = echoingSettings("qbrevand_vrrp_common", kClient, "vrrp common", "resourceVrrpCommon");
  o.key = {"device_id"};
  return o;
}());

}  // namespace objects
}  // namespace qbrevand
