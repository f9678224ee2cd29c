// qbrevand_ethernet: the interface list, several Ethernet ports' settings in
// one resource. Each port of the list gets a PUT of its own; the resource is
// known by its first port, and destroying it leaves the ports as they are.
//
// The interface list: several Ethernet ports' settings, each sent with a PUT
// to its port's item URL (echoing style). The record is a smaller one than
// the port's own: most of its members are never filled, and are there only
// so that a reply is decoded by the same kinds.
#include "qbrevand/interfaces/interface_blocks.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Address({{"ipv4-address", Text}, {"ipv4-netmask", Text}});

// Only the first `ip` block of an item is sent; its `dhcp`, and the item's
// `trap_source`, go out when the configuration sets them.
constexpr Record IP({
    {"uuid", Text},
    {"dhcp", Int, WhenSet},
    ListOf("address-list", Address, Required),
});

constexpr Record EthernetInstance({
    {"fec-forced-on", Int, NoAttribute},
    {"trap-source", Int, WhenSet},
    BlockOf("ip", IP, Required | AnyCount),
    {"uuid", Text, Unread},
    {"speed", Text},
    {"media-type-copper", Int, NoAttribute},
    {"ifnum", Int},
    {"l3-vlan-fwd-disable", Int},
    {"remove-vlan-tag", Int, NoAttribute},
    ListOf("monitor-list", EthernetMonitorList, NoAttribute),
    {"cpu-process", Int, NoAttribute},
    {"auto-neg-enable", Int, NoAttribute},
    {"traffic-distribution-mode", Text, NoAttribute},
    ListOf("trunk-group-list", EthernetTrunkGroupList, NoAttribute),
    {"cpu-process-dir", Text, NoAttribute},
    {"name", Text, NoAttribute},
    {"duplexity", Text},
    {"user-tag", Text, NoAttribute},
    {"mtu", Int},
    ListOf("sampling-enable", SamplingEnable, NoAttribute),
    {"load-interval", Int},
    {"action", Text},
    {"fec-forced-off", Int, NoAttribute},
    {"flow-control", Int},
});

constexpr Record Ethernet({BlockOf("ethernet", EthernetInstance)});

// Reads ask for the first port's "ip" block; each PUT names its port and the
// header values it sends, and logs the raw reply, which may hold the port's
// whole record, so the port's secrets are masked in it.
constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.item = "interface/ethernet/{ifnum}", .read = "interface/ethernet/{ifnum}/ip"},
                               .envelope = &Ethernet,
                               .name = "Ethernet",
                               .lines = {
                                   .beforePutKey =
                                       [](const std::string& ifnum) {
                                         return std::vector<std::string>{
                                             "[INFO] Iteration - " + ifnum,
                                             "[INFO] Headers - application/json,application/json"};
                                       },
                                   .putRawReply = "HTTP Response -",
                                   .putRawMask = &InterfaceEthernet,
                               }};

}  // namespace

namespace objects {

extern constexpr Object ethernet = checked({
    .type = "qbrevand_ethernet",
    .role = Role::InterfaceList,
    .key = {"ifnum"},
    .client = &kClient,
    .trace =
        {
            .create = {"[INFO] Creating ip (Inside resourceEthernetCreate)"},
            .createConverted = {"[INFO] received V from method data to ip --"},
            .read = {"[INFO] Reading vrrp common (Inside resourceEthernetRead)"},
            .fetching = direct("[INFO] Fetching ethernet", Arg::Id),
            .notFound = {"[INFO] No ethernet found"},
        },
    .items = "ethernet_list",
});

}  // namespace objects
}  // namespace qbrevand
