// qbrevand_interface_management: the appliance's one management interface,
// a settings object. Update sends the settings again; destroying the
// resource leaves them on the appliance.
//
// The management interface: record and client operations (log-only style).
// There is one per appliance, so its URLs carry no key.
#include "qbrevand/interfaces/interface_blocks.h"
#include "qbrevand/interfaces/interface_trace.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record BroadcastRateLimit({{"rate", Int}, {"bcast-rate-limit-enable", Int}});
constexpr Record ManagementIP({
    {"dhcp", Int},
    {"ipv4-address", Text},
    {"control-apps-use-mgmt-port", Int},
    {"default-gateway", Text},
    {"ipv4-netmask", Text},
});
constexpr Record SecondaryIP({
    {"ipv4-netmask", Text},
    {"control-apps-use-mgmt-port", Int},
    {"secondary-ip", Int},
    {"default-gateway", Text},
    {"dhcp", Int},
    {"ipv4-address", Text},
});
constexpr Record Ipv6({
    {"default-ipv6-gateway", Text},
    {"inbound", Int},
    {"address-type", Text},
    {"ipv6-addr", Text},
    {"v6-acl-name", Text},
});

constexpr Record ManagementInstance({
    BlockOf("lldp", EthernetLldp),
    {"flow-control", Int},
    BlockOf("broadcast-rate-limit", BroadcastRateLimit),
    {"uuid", Text, Unread},
    {"duplexity", Text},
    BlockOf("ip", ManagementIP),
    BlockOf("secondary-ip", SecondaryIP),
    BlockOf("access-list", EthernetAccessList),
    ListOf("sampling-enable", SamplingEnable),
    ListOf("ipv6", Ipv6),
    {"action", Text},
    {"speed", Text},
});

constexpr Record Management({BlockOf("management", ManagementInstance)});

constexpr ObjectClient kClient{.urls = {.post = "interface/management", .read = "interface/management/"},
                               .envelope = &Management,
                               .name = "InterfaceManagement"};

}  // namespace

namespace objects {

extern constexpr Object interface_management = checked({
    .type = "qbrevand_interface_management",
    .role = Role::Settings,
    .client = &kClient,
    .trace = sentOnCreateTrace("InterfaceManagement", "resourceInterfaceManagement"),
});

}  // namespace objects
}  // namespace qbrevand
