// The blocks of an interface record. An Ethernet port and a VE interface
// carry the same blocks with the same members in the same order, except for
// "ip" and "ipv6" (whose own records live with each interface), so both
// interfaces, their sub-objects, the trunk group and the management
// interface share these tables.
//
// The blocks of an interface record, in each record's member order. The
// `uuid` members are accepted in the schema and never read, so never sent.
// The tables are defined here, in the header, so that the compiler sees the
// records of the objects built from them when it checks their descriptors.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "qbrevand_client/record.h"

namespace qbrevand_client {
// Builds constant tables that describe the JSON blocks of an interface: an entry gives a member's
// wire name, its kind or nested record and, where needed, flags such as Key, Sensitive or Unread.
// Small records come first and larger ones nest them, through BlockOf for a single block and
// ListOf for a repeated one, so a record has to stand above its users. belowInterface then turns a
// whole block into a sub-object's table by putting `ifnum` in front. The RecordType constants at
// the end wrap those tables for use in an envelope such as {"bfd": ...}.
inline constexpr Record EthernetReceiveCfg({{"receive", Int}, {"version", Text}});
// The block and its one member share a name, so a chain k1 sits in RIP's authentication as
// {"key-chain": {"key-chain": "k1"}}.
inline constexpr Record EthernetKeyChain({{"key-chain", Text}});
inline constexpr Record EthernetMode({{"mode", Text}});
// Sensitive marks the text as one of the port's secrets. The interface list masks those in the
// replies it logs, and finds them through the nesting that starts at InterfaceEthernet.
inline constexpr Record EthernetStr({{"string", Text, Sensitive}});
// RIP's form of authentication, with a block for each value. The BFD form is flat and the IS-IS
// form holds lists by level, so the three records cannot stand in for one another.
inline constexpr Record EthernetAuthentication({
    BlockOf("key-chain", EthernetKeyChain),
    BlockOf("mode", EthernetMode),
    BlockOf("str", EthernetStr),
});
// The version comes first here but last in the receive counterpart. Both follow their own record's
// member order, so they are not to be aligned.
inline constexpr Record EthernetSendCfg({{"version", Text}, {"send", Int}});

// The IPv4 side spreads the network type over integer members. The IPv6 side's "network-list"
// names it in the text "broadcast-type" instead and keeps just "p2mp-nbma" as an integer.
inline constexpr Record EthernetNetwork({
    {"broadcast", Int},
    {"point-to-multipoint", Int},
    {"non-broadcast", Int},
    {"point-to-point", Int},
    {"p2mp-nbma", Int},
});
// Used by the interface-wide OSPF settings. The per-address records carry "authentication" and
// "value" directly, without this block around them.
inline constexpr Record EthernetAuthenticationCfg({{"authentication", Int}, {"value", Text}});
// Also the IS-IS block's use of BFD.
inline constexpr Record EthernetBfdCfg({{"disable", Int}, {"bfd", Int}});
// Here too the pair is a block in the interface-wide settings only; a per-address record holds
// "database-filter" and "out" side by side with its other members.
inline constexpr Record EthernetDatabaseFilterCfg({{"database-filter", Text}, {"out", Int}});
// The encrypted form is flagged as well as the plain one, so neither is shown in a masked reply.
inline constexpr Record EthernetMd5({{"md5-value", Text, Sensitive}, {"encrypted", Text, Sensitive}});
// "message-digest-key" is an integer and carries no flag; the secret text lies one level down, in
// "md5".
inline constexpr Record EthernetMessageDigestCfg({
    {"message-digest-key", Int},
    BlockOf("md5", EthernetMd5),
});
// OSPF settings for one address, given in "ip-addr". The same interface can hold several of these
// beside the single EthernetOspfGlobal, which has no address member.
inline constexpr Record EthernetOspfIPList({
    {"dead-interval", Int},
    {"authentication-key", Text, Sensitive},
    {"uuid", Text, Unread},
    {"mtu-ignore", Int},
    {"transmit-delay", Int},
    {"value", Text},
    {"priority", Int},
    {"authentication", Int},
    {"cost", Int},
    {"database-filter", Text},
    {"hello-interval", Int},
    {"ip-addr", Text},
    {"retransmit-interval", Int},
    ListOf("message-digest-cfg", EthernetMessageDigestCfg),
    {"out", Int},
});
// Its "disable" is a text, unlike the integer of "bfd-cfg".
inline constexpr Record EthernetOspfGlobal({
    {"cost", Int},
    {"dead-interval", Int},
    {"authentication-key", Text, Sensitive},
    BlockOf("network", EthernetNetwork),
    {"mtu-ignore", Int},
    {"transmit-delay", Int},
    BlockOf("authentication-cfg", EthernetAuthenticationCfg),
    {"retransmit-interval", Int},
    BlockOf("bfd-cfg", EthernetBfdCfg),
    {"disable", Text},
    {"hello-interval", Int},
    BlockOf("database-filter-cfg", EthernetDatabaseFilterCfg),
    {"priority", Int},
    {"mtu", Int},
    ListOf("message-digest-cfg", EthernetMessageDigestCfg),
    {"uuid", Text, Unread},
});

// The member is "rip" although the block that holds it is "ripng".
inline constexpr Record EthernetRipng({{"uuid", Text, Unread}, {"rip", Int}});
inline constexpr Record EthernetAreaList({
    {"area-id-addr", Text},
    {"tag", Text},
    {"instance-id", Int},
    {"area-id-num", Int},
});
// Stands in the IPv6 "router" block and lists areas. The OSPF timers and costs of the same
// interface are in EthernetOspf3, under "ospf".
inline constexpr Record EthernetOspf2({ListOf("area-list", EthernetAreaList), {"uuid", Text, Unread}});
// The table fixes names and kinds only. A relation between members, such as a preferred lifetime
// no longer than the valid one, is not checked here.
inline constexpr Record EthernetPrefixList({
    {"not-autonomous", Int},
    {"valid-lifetime", Int},
    {"not-on-link", Int},
    {"prefix", Text},
    {"preferred-lifetime", Int},
});

// One OSPF instance's setting.
inline constexpr Record EthernetCostCfg({{"cost", Int}, {"instance-id", Int}});
// A setting that differs between instances takes one entry for each: priority 5 for instance 0 and
// 10 for instance 1 make a "priority-cfg" list of two.
inline constexpr Record EthernetPriorityCfg({{"priority", Int}, {"instance-id", Int}});
inline constexpr Record EthernetHelloIntervalCfg({{"hello-interval", Int}, {"instance-id", Int}});
inline constexpr Record EthernetMtuIgnoreCfg({{"mtu-ignore", Int}, {"instance-id", Int}});
inline constexpr Record EthernetRetransmitIntervalCfg({{"retransmit-interval", Int}, {"instance-id", Int}});
inline constexpr Record EthernetTransmitDelayCfg({{"transmit-delay", Int}, {"instance-id", Int}});
inline constexpr Record EthernetDeadIntervalCfg({{"dead-interval", Int}, {"instance-id", Int}});
// The instance number goes by "neig-inst" here, not "instance-id". The key is the wire name, so it
// has to keep this spelling.
inline constexpr Record EthernetNeighborCfg({
    {"neighbor-priority", Int},
    {"neig-inst", Int},
    {"neighbor-poll-interval", Int},
    {"neighbor-cost", Int},
    {"neighbor", Text},
});
// The instance number has yet another name here, "network-instance-id".
inline constexpr Record EthernetNetworkList({{"broadcast-type", Text},
                                             {"p2mp-nbma", Int},
                                             {"network-instance-id", Int}});

// One IS-IS level's value: the value, then "level".
inline constexpr Record EthernetPriorityList({{"priority", Int}, {"level", Text}});
inline constexpr Record EthernetHelloIntervalMinimalList({{"hello-interval-minimal", Int}, {"level", Text}});
inline constexpr Record EthernetCsnpIntervalList({{"csnp-interval", Int}, {"level", Text}});
// The only one of these per-level records with a secret, hence the flag on the value and none on
// the level.
inline constexpr Record EthernetPasswordList({{"password", Text, Sensitive}, {"level", Text}});
inline constexpr Record EthernetWideMetricList({{"wide-metric", Int}, {"level", Text}});
inline constexpr Record EthernetHelloIntervalList({{"hello-interval", Int}, {"level", Text}});
inline constexpr Record EthernetHelloMultiplierList({{"hello-multiplier", Int}, {"level", Text}});
// Metrics of 10 and 20 for two levels are two entries of "metric-list", each with its own "level".
inline constexpr Record EthernetMetricList({{"metric", Int}, {"level", Text}});
inline constexpr Record EthernetSendOnlyList({{"send-only", Int}, {"level", Text}});
inline constexpr Record EthernetModeList({{"mode", Text}, {"level", Text}});
// The chain's name is a plain text beside its level here, unlike RIP's "key-chain" block.
inline constexpr Record EthernetKeyChainList({{"key-chain", Text}, {"level", Text}});
inline constexpr Record EthernetMeshGroup({{"value", Int}, {"blocked", Int}});
// Each list has its own levels, so a level's mode and its key chain are matched by the "level"
// text and not by position in the lists.
inline constexpr Record EthernetAuthentication3({
    ListOf("send-only-list", EthernetSendOnlyList),
    ListOf("mode-list", EthernetModeList),
    ListOf("key-chain-list", EthernetKeyChainList),
});

// The uuid belongs to each domain entry; the "nptv6" block around the list has none.
inline constexpr Record EthernetDomainList({{"domain-name", Text}, {"bind-type", Text}, {"uuid", Text, Unread}});

// BFD takes a neighbour as down once "multiplier" intervals pass without a packet: an agreed
// interval of 300 with a multiplier of 3 gives 900, in the same unit.
inline constexpr Record EthernetIntervalCfg({{"interval", Int}, {"min-rx", Int}, {"multiplier", Int}});
// Flat, with the method and key number beside the secret. Both "password" and "encrypted" are
// flagged, so the masking covers either form.
inline constexpr Record EthernetAuthentication2({
    {"encrypted", Text, Sensitive},
    {"password", Text, Sensitive},
    {"method", Text},
    {"key-id", Int},
});
inline constexpr Record EthernetTxDot1Cfg({{"link-aggregation", Int}, {"vlan", Int}, {"tx-dot1-tlvs", Int}});
inline constexpr Record EthernetNotificationCfg({{"notification", Int}, {"notif-enable", Int}});
inline constexpr Record EthernetEnableCfg({{"rx", Int}, {"tx", Int}, {"rt-enable", Int}});
inline constexpr Record EthernetTxTlvsCfg({
    {"system-capabilities", Int},
    {"system-description", Int},
    {"management-address", Int},
    {"tx-tlvs", Int},
    {"exclude", Int},
    {"port-description", Int},
    {"system-name", Int},
});
inline constexpr Record EthernetUdldTimeoutCfg({{"slow", Int}, {"fast", Int}});

// Nested by the "ip" and "ipv6" blocks of both interfaces, so a change here reaches all four. The
// VE IP sub-object alone swaps in another list, through kVeIPAddresses.
inline constexpr Record EthernetAddressList({{"address-type", Text}, {"ipv6-addr", Text}});
inline constexpr Record EthernetHelperAddressList({{"helper-address", Text}});
// The form for "ip", which gives the access list by number in "acl-id". EthernetStatefulFirewall,
// for "ipv6", gives it by name in "acl-name".
inline constexpr Record EthernetStatefulFirewallId({
    {"uuid", Text, Unread},
    {"class-list", Text},
    {"inside", Int},
    {"outside", Int},
    {"acl-id", Int},
    {"access-list", Int},
});
// Shared by the RIP blocks of "ip" and "ipv6".
inline constexpr Record EthernetSplitHorizonCfg({{"state", Text}});
inline constexpr Record EthernetRip({
    BlockOf("receive-cfg", EthernetReceiveCfg),
    {"uuid", Text, Unread},
    {"receive-packet", Int},
    BlockOf("split-horizon-cfg", EthernetSplitHorizonCfg),
    BlockOf("authentication", EthernetAuthentication),
    BlockOf("send-cfg", EthernetSendCfg),
    {"send-packet", Int},
});
// Holds only the tag, under "router" in both "ip" and "ipv6". The interface's IS-IS timers,
// metrics and passwords are in EthernetIsis2.
inline constexpr Record EthernetIsis({{"tag", Text}, {"uuid", Text, Unread}});
// The "ip" form names IS-IS alone; EthernetRouter2, the "ipv6" form, also takes RIPng and OSPF.
inline constexpr Record EthernetRouter({BlockOf("isis", EthernetIsis)});
inline constexpr Record EthernetOspf({
    ListOf("ospf-ip-list", EthernetOspfIPList),
    BlockOf("ospf-global", EthernetOspfGlobal),
});

// The "ipv6" block's RIP has no version or authentication settings, only the split horizon.
inline constexpr Record EthernetRip2({BlockOf("split-horizon-cfg", EthernetSplitHorizonCfg), {"uuid", Text, Unread}});
inline constexpr Record EthernetStatefulFirewall({
    {"uuid", Text, Unread},
    {"class-list", Text},
    {"acl-name", Text},
    {"inside", Int},
    {"outside", Int},
    {"access-list", Int},
});
inline constexpr Record EthernetRouter2({
    BlockOf("ripng", EthernetRipng),
    BlockOf("ospf", EthernetOspf2),
    BlockOf("isis", EthernetIsis),
});
inline constexpr Record EthernetAccessListCfg({{"inbound", Int}, {"v6-acl-name", Text}});
// Most per-instance values are lists here, where the IPv4 records have single integers. "bfd" and
// "disable" apply to the block as a whole, and both are integers, unlike EthernetOspfGlobal's
// "bfd-cfg" block and text "disable".
inline constexpr Record EthernetOspf3({
    {"uuid", Text, Unread},
    {"bfd", Int},
    ListOf("cost-cfg", EthernetCostCfg),
    ListOf("priority-cfg", EthernetPriorityCfg),
    ListOf("hello-interval-cfg", EthernetHelloIntervalCfg),
    ListOf("mtu-ignore-cfg", EthernetMtuIgnoreCfg),
    ListOf("retransmit-interval-cfg", EthernetRetransmitIntervalCfg),
    {"disable", Int},
    ListOf("transmit-delay-cfg", EthernetTransmitDelayCfg),
    ListOf("neighbor-cfg", EthernetNeighborCfg),
    ListOf("network-list", EthernetNetworkList),
    ListOf("dead-interval-cfg", EthernetDeadIntervalCfg),
});
inline constexpr Record EthernetRouterAdver({
    {"max-interval", Int},
    {"default-lifetime", Int},
    {"reachable-time", Int},
    {"other-config-action", Text},
    {"floating-ip-default-vrid", Text},
    {"managed-config-action", Text},
    {"min-interval", Int},
    {"rate-limit", Int},
    {"adver-mtu-disable", Int},
    ListOf("prefix-list", EthernetPrefixList),
    {"floating-ip", Text},
    {"adver-vrid", Int},
    {"use-floating-ip-default-vrid", Int},
    {"action", Text},
    {"adver-vrid-default", Int},
    {"adver-mtu", Int},
    {"retransmit-timer", Int},
    {"hop-limit", Int},
    {"use-floating-ip", Int},
});

// Values for the whole circuit stand directly in the block, and those that may differ by level go
// into lists. Passwords have a list of their own, outside "authentication".
inline constexpr Record EthernetIsis2({
    ListOf("priority-list", EthernetPriorityList),
    {"padding", Int},
    ListOf("hello-interval-minimal-list", EthernetHelloIntervalMinimalList),
    BlockOf("mesh-group", EthernetMeshGroup),
    {"network", Text},
    BlockOf("authentication", EthernetAuthentication3),
    ListOf("csnp-interval-list", EthernetCsnpIntervalList),
    {"retransmit-interval", Int},
    ListOf("password-list", EthernetPasswordList),
    BlockOf("bfd-cfg", EthernetBfdCfg),
    ListOf("wide-metric-list", EthernetWideMetricList),
    ListOf("hello-interval-list", EthernetHelloIntervalList),
    {"circuit-type", Text},
    ListOf("hello-multiplier-list", EthernetHelloMultiplierList),
    ListOf("metric-list", EthernetMetricList),
    {"lsp-interval", Int},
    {"uuid", Text, Unread},
});
// Serves twice: nested in the port's record, and through belowInterface as the BFD sub-object. A
// member added here appears in both.
inline constexpr Record EthernetBfd({
    BlockOf("interval-cfg", EthernetIntervalCfg),
    BlockOf("authentication", EthernetAuthentication2),
    {"echo", Int},
    {"uuid", Text, Unread},
    {"demand", Int},
});
inline constexpr Record EthernetDdos({{"outside", Int}, {"inside", Int}, {"uuid", Text, Unread}});
inline constexpr Record EthernetMap({
    {"inside", Int},
    {"map-t-inside", Int},
    {"uuid", Text, Unread},
    {"map-t-outside", Int},
    {"outside", Int},
});
// Only wraps the list, so one domain is {"domain-list": [{...}]} and never a bare entry.
inline constexpr Record EthernetNptv6({ListOf("domain-list", EthernetDomainList)});
inline constexpr Record EthernetLw4O6({{"outside", Int}, {"inside", Int}, {"uuid", Text, Unread}});
inline constexpr Record EthernetAccessList({{"acl-name", Text}, {"acl-id", Int}});
inline constexpr Record EthernetIcmpRateLimit({{"lockup", Int}, {"lockup-period", Int}, {"normal", Int}});
// The keys end in "-v6", so the IPv4 record cannot be reused for this block.
inline constexpr Record EthernetIcmpv6RateLimit({{"lockup-period-v6", Int}, {"normal-v6", Int}, {"lockup-v6", Int}});

inline constexpr Record EthernetLldp({
    BlockOf("tx-dot1-cfg", EthernetTxDot1Cfg),
    BlockOf("notification-cfg", EthernetNotificationCfg),
    BlockOf("enable-cfg", EthernetEnableCfg),
    BlockOf("tx-tlvs-cfg", EthernetTxTlvsCfg),
    {"uuid", Text, Unread},
});
inline constexpr Record EthernetMonitorList({{"monitor-vlan", Int}, {"monitor", Text}, {"mirror-index", Int}});
// "trunk-number" is an ordinary member while the groups are a list inside the port. As an object
// of its own, a group needs it as a key, which kTrunkNumber supplies.
inline constexpr Record EthernetTrunkGroupList({
    {"uuid", Text, Unread},
    {"trunk-number", Int},
    {"user-tag", Text},
    BlockOf("udld-timeout-cfg", EthernetUdldTimeoutCfg),
    {"mode", Text},
    {"timeout", Text},
    {"type", Text},
    {"admin-key", Int},
    {"port-priority", Int},
});

// The "ip" block of an Ethernet port, and of a VE interface, which lacks
// "cache-spoofing-port" and orders its members its own way.
inline constexpr Record EthernetIP({
    {"uuid", Text, Unread},
    ListOf("address-list", EthernetAddressList),
    {"generate-membership-query", Int},
    {"cache-spoofing-port", Int},
    {"inside", Int},
    {"allow-promiscuous-vip", Int},
    {"client", Int},
    {"max-resp-time", Int},
    {"query-interval", Int},
    {"outside", Int},
    ListOf("helper-address-list", EthernetHelperAddressList),
    BlockOf("stateful-firewall", EthernetStatefulFirewallId),
    BlockOf("rip", EthernetRip),
    {"ttl-ignore", Int},
    BlockOf("router", EthernetRouter),
    {"dhcp", Int},
    {"server", Int},
    BlockOf("ospf", EthernetOspf),
    {"slb-partition-redirect", Int},
});

// Kept apart from EthernetIP because the member order differs. A member that both interfaces gain
// has to be added to each.
inline constexpr Record VeIP1({
    {"uuid", Text, Unread},
    {"generate-membership-query", Int},
    ListOf("address-list", EthernetAddressList),
    {"inside", Int},
    {"allow-promiscuous-vip", Int},
    ListOf("helper-address-list", EthernetHelperAddressList),
    {"max-resp-time", Int},
    {"query-interval", Int},
    {"outside", Int},
    {"client", Int},
    BlockOf("stateful-firewall", EthernetStatefulFirewallId),
    BlockOf("rip", EthernetRip),
    {"ttl-ignore", Int},
    BlockOf("router", EthernetRouter),
    {"dhcp", Int},
    {"server", Int},
    BlockOf("ospf", EthernetOspf),
    {"slb-partition-redirect", Int},
});

// Its access-list binding sits in a block of its own, unlike the VE form's.
inline constexpr Record EthernetIpv6({
    {"uuid", Text, Unread},
    ListOf("address-list", EthernetAddressList),
    {"inside", Int},
    {"ipv6-enable", Int},
    BlockOf("rip", EthernetRip2),
    {"outside", Int},
    BlockOf("stateful-firewall", EthernetStatefulFirewall),
    {"ttl-ignore", Int},
    BlockOf("router", EthernetRouter2),
    BlockOf("access-list-cfg", EthernetAccessListCfg),
    BlockOf("ospf", EthernetOspf3),
    BlockOf("router-adver", EthernetRouterAdver),
});

// The access-list binding stands directly in the block.
inline constexpr Record VeIpv61({
    {"uuid", Text, Unread},
    {"inbound", Int},
    ListOf("address-list", EthernetAddressList),
    {"inside", Int},
    {"ipv6-enable", Int},
    BlockOf("rip", EthernetRip2),
    {"outside", Int},
    BlockOf("stateful-firewall", EthernetStatefulFirewall),
    {"v6-acl-name", Text},
    {"ttl-ignore", Int},
    BlockOf("router", EthernetRouter2),
    BlockOf("ospf", EthernetOspf3),
    BlockOf("router-adver", EthernetRouterAdver),
});

// A block sent as an object of its own below its interface: the block's
// members, some of them in another form, and `ifnum` first, which names the
// interface in the URL only.
template <std::size_t N>
constexpr std::array<Field, N + 1> belowInterface(const Record<N>& block, std::span<const Field> otherwise = {}) {
  // Picks the field to use for one block member. The result is a copy, so the block's own record
  // stays as it was.
  auto member = [&](const Field& f) {
    // The first override with the same key wins. One whose key matches no member has no effect, so
    // it must be spelled as in the block.
    for (const Field& g : otherwise)
      if (g.key == f.key) return g;
    // With no override, as when `otherwise` is left empty, the member passes through with its
    // flags intact.
    return f;
  };
  // The index pack lets the whole array be written as one initializer, so no entry is ever
  // default-constructed and filled in later.
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<Field, N + 1>{Field{"ifnum", Int, SchemaOnly | Key}, member(block.storage[I])...};
  }
  (std::make_index_sequence<N>());
}

// The VE IP sub-object's addresses are IPv4 addresses with their netmasks.
inline constexpr Record VeIPAddressList({{"ipv4-address", Text}, {"ipv4-netmask", Text}});

// Five members become six entries: `ifnum`, then "interval-cfg", "authentication", "echo", "uuid"
// and "demand".
inline constexpr auto BFDInstanceTable = belowInterface(EthernetBfd);
inline constexpr auto EthernetLLDPInstanceTable = belowInterface(EthernetLldp);
inline constexpr auto EthernetIPv6InstanceTable = belowInterface(EthernetIpv6);
// Built from the VE form, with "inbound" and "v6-acl-name" directly in the block, so the table has
// 14 entries where the Ethernet one has 13.
inline constexpr auto VeIPv6InstanceTable = belowInterface(VeIpv61);
// Has the key of the entry it replaces, "address-list", but a different nested record.
inline constexpr Field kVeIPAddresses[]{ListOf("address-list", VeIPAddressList)};
// "address-list" is at index 2 in VeIP1 and so at index 3 here, now with IPv4 addresses and
// netmasks. The VE interface's own record keeps the original list.
inline constexpr auto VeIPInstanceTable = belowInterface(VeIP1, kVeIPAddresses);
// Adds Key but not SchemaOnly, so unlike `ifnum` the number is not limited to the URL.
inline constexpr Field kTrunkNumber[]{{"trunk-number", Int, Key}};
// Ends up with two keys, `ifnum` and "trunk-number", since a group is identified by its port and
// its number together.
inline constexpr auto EthernetTrunkGroupInstanceTable = belowInterface(EthernetTrunkGroupList, kTrunkNumber);

// The tables' types differ by length, six entries here and 19 for the VE IP block. RecordType has
// no length in its type, so these constants can be handled alike.
inline constexpr RecordType BFDInstance{BFDInstanceTable};
inline constexpr RecordType EthernetLLDPInstance{EthernetLLDPInstanceTable};
inline constexpr RecordType EthernetIPv6Instance{EthernetIPv6InstanceTable};
inline constexpr RecordType VeIPv6Instance{VeIPv6InstanceTable};
inline constexpr RecordType VeIPInstance{VeIPInstanceTable};
inline constexpr RecordType EthernetTrunkGroupInstance{EthernetTrunkGroupInstanceTable};

// {"ethernet": record}: what a port's item URL holds, whose secrets the
// interface list masks in the replies it logs raw.
extern const RecordType InterfaceEthernet;

}  // namespace qbrevand_client
