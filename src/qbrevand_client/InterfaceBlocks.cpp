// The blocks of an interface record, in each record's member order. The
// `uuid` members are accepted in the schema and never read, so never sent.
#include "qbrevand_client/InterfaceBlocks.h"

namespace qbrevand_client {
namespace {

const RecordType EthernetReceiveCfg{{"receive", Int}, {"version", Text}};
const RecordType EthernetKeyChain{{"key-chain", Text}};
const RecordType EthernetMode{{"mode", Text}};
const RecordType EthernetStr{{"string", Text, Sensitive}};
// The RIP authentication of the IPv4 blocks. Each part is a block of its own with one member, so a
// mode goes out as {"mode": {"mode": "..."}}. Only the string is a secret; the key chain is not
// masked.
const RecordType EthernetAuthentication{
    BlockOf("key-chain", EthernetKeyChain),
    BlockOf("mode", EthernetMode),
    BlockOf("str", EthernetStr),
};
// The same pair as in EthernetReceiveCfg with "version" first: the order is the record's own, so
// the two are not to be aligned.
const RecordType EthernetSendCfg{{"version", Text}, {"send", Int}};

// The network type is spread over five numbers, one per type, where the OSPFv3 network list names
// it in the text "broadcast-type".
const RecordType EthernetNetwork{
    {"broadcast", Int}, {"point-to-multipoint", Int}, {"non-broadcast", Int}, {"point-to-point", Int},
    {"p2mp-nbma", Int},
};
const RecordType EthernetAuthenticationCfg{{"authentication", Int}, {"value", Text}};
// Also the IS-IS block's use of BFD.
const RecordType EthernetBfdCfg{{"disable", Int}, {"bfd", Int}};
const RecordType EthernetDatabaseFilterCfg{{"database-filter", Text}, {"out", Int}};
// Both the clear and the encrypted form are secrets, so both are masked.
const RecordType EthernetMd5{{"md5-value", Text, Sensitive}, {"encrypted", Text, Sensitive}};
// The key's number stands beside its "md5" block, so several keys can be listed at once. The
// per-address and the interface-wide OSPF settings both use this record.
const RecordType EthernetMessageDigestCfg{
    {"message-digest-key", Int},
    BlockOf("md5", EthernetMd5),
};
// OSPF settings for the one address in "ip-addr". The authentication and database filter members
// lie flat here, while EthernetOspfGlobal puts them in blocks; a member added to one is not
// thereby added to the other.
const RecordType EthernetOspfIPList{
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
};
// Its "disable" is a text, unlike the integer of "bfd-cfg".
const RecordType EthernetOspfGlobal{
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
};

const RecordType EthernetRipng{{"uuid", Text, Unread}, {"rip", Int}};
const RecordType EthernetAreaList{
    {"area-id-addr", Text}, {"tag", Text}, {"instance-id", Int}, {"area-id-num", Int},
};
// This places the interface in OSPF areas, under "router". The timers and costs are in
// EthernetOspf3, which the IPv6 blocks hold under a second "ospf" member, beside "router".
const RecordType EthernetOspf2{ListOf("area-list", EthernetAreaList), {"uuid", Text, Unread}};
// Both flags are worded as negatives: 1 says that the prefix is not on-link or not for autonomous
// configuration.
const RecordType EthernetPrefixList{
    {"not-autonomous", Int}, {"valid-lifetime", Int}, {"not-on-link", Int}, {"prefix", Text},
    {"preferred-lifetime", Int},
};

// One OSPF instance's setting.
const RecordType EthernetCostCfg{{"cost", Int}, {"instance-id", Int}};
const RecordType EthernetPriorityCfg{{"priority", Int}, {"instance-id", Int}};
const RecordType EthernetHelloIntervalCfg{{"hello-interval", Int}, {"instance-id", Int}};
const RecordType EthernetMtuIgnoreCfg{{"mtu-ignore", Int}, {"instance-id", Int}};
const RecordType EthernetRetransmitIntervalCfg{{"retransmit-interval", Int}, {"instance-id", Int}};
const RecordType EthernetTransmitDelayCfg{{"transmit-delay", Int}, {"instance-id", Int}};
const RecordType EthernetDeadIntervalCfg{{"dead-interval", Int}, {"instance-id", Int}};
// This one leaves the pattern of a value and an "instance-id": the neighbour's settings stand
// together and the other number is spelled "neig-inst".
const RecordType EthernetNeighborCfg{
    {"neighbor-priority", Int}, {"neig-inst", Int}, {"neighbor-poll-interval", Int}, {"neighbor-cost", Int},
    {"neighbor", Text},
};
// The instance is spelled "network-instance-id" here, not "instance-id" as in the lists above.
const RecordType EthernetNetworkList{{"broadcast-type", Text}, {"p2mp-nbma", Int}, {"network-instance-id", Int}};

// One IS-IS level's value: the value, then "level".
const RecordType EthernetPriorityList{{"priority", Int}, {"level", Text}};
const RecordType EthernetHelloIntervalMinimalList{{"hello-interval-minimal", Int}, {"level", Text}};
const RecordType EthernetCsnpIntervalList{{"csnp-interval", Int}, {"level", Text}};
// The one per-level value that is a secret, hence the mask.
const RecordType EthernetPasswordList{{"password", Text, Sensitive}, {"level", Text}};
const RecordType EthernetWideMetricList{{"wide-metric", Int}, {"level", Text}};
const RecordType EthernetHelloIntervalList{{"hello-interval", Int}, {"level", Text}};
const RecordType EthernetHelloMultiplierList{{"hello-multiplier", Int}, {"level", Text}};
const RecordType EthernetMetricList{{"metric", Int}, {"level", Text}};
const RecordType EthernetSendOnlyList{{"send-only", Int}, {"level", Text}};
const RecordType EthernetModeList{{"mode", Text}, {"level", Text}};
const RecordType EthernetKeyChainList{{"key-chain", Text}, {"level", Text}};
// A single block without "level": unlike the lists around it, it applies to the interface whatever
// the level.
const RecordType EthernetMeshGroup{{"value", Int}, {"blocked", Int}};
// IS-IS authentication split by level: the mode, the key chain and the send-only switch for one
// level sit in three lists and are matched by their "level" text. The passwords are in a fourth
// list, directly in EthernetIsis2.
const RecordType EthernetAuthentication3{
    ListOf("send-only-list", EthernetSendOnlyList),
    ListOf("mode-list", EthernetModeList),
    ListOf("key-chain-list", EthernetKeyChainList),
};

const RecordType EthernetDomainList{{"domain-name", Text}, {"bind-type", Text}, {"uuid", Text, Unread}};


}  // namespace

const RecordType EthernetIntervalCfg{{"interval", Int}, {"min-rx", Int}, {"multiplier", Int}};
// BFD authentication, flat where the RIP form uses blocks. The password and its encrypted form are
// both masked.
const RecordType EthernetAuthentication2{
    {"encrypted", Text, Sensitive},
    {"password", Text, Sensitive},
    {"method", Text},
    {"key-id", Int},
};
const RecordType EthernetTxDot1Cfg{{"link-aggregation", Int}, {"vlan", Int}, {"tx-dot1-tlvs", Int}};
const RecordType EthernetNotificationCfg{{"notification", Int}, {"notif-enable", Int}};
const RecordType EthernetEnableCfg{{"rx", Int}, {"tx", Int}, {"rt-enable", Int}};
// The members are independent numbers, so a choice of several TLVs is several members set to 1,
// not a list.
const RecordType EthernetTxTlvsCfg{
    {"system-capabilities", Int}, {"system-description", Int}, {"management-address", Int}, {"tx-tlvs", Int},
    {"exclude", Int}, {"port-description", Int}, {"system-name", Int},
};
const RecordType EthernetUdldTimeoutCfg{{"slow", Int}, {"fast", Int}};

// The IPv4 and the IPv6 blocks of both interface kinds share this entry, so a change here reaches
// all four. The VE IP object sent on its own replaces it with VeIPAddressList.
const RecordType EthernetAddressList{{"address-type", Text}, {"ipv6-addr", Text}};
const RecordType EthernetHelperAddressList{{"helper-address", Text}};
// The IPv4 form, which names its access list by number in "acl-id"; EthernetStatefulFirewall, for
// IPv6, names it by the text "acl-name". The two cannot be exchanged.
const RecordType EthernetStatefulFirewallId{
    {"uuid", Text, Unread}, {"class-list", Text}, {"inside", Int}, {"outside", Int}, {"acl-id", Int},
    {"access-list", Int},
};
const RecordType EthernetSplitHorizonCfg{{"state", Text}};
// Whether packets are received or sent is a number directly in the block, while the versions used
// for each direction sit in "receive-cfg" and "send-cfg".
const RecordType EthernetRip{
    BlockOf("receive-cfg", EthernetReceiveCfg),
    {"uuid", Text, Unread},
    {"receive-packet", Int},
    BlockOf("split-horizon-cfg", EthernetSplitHorizonCfg),
    BlockOf("authentication", EthernetAuthentication),
    BlockOf("send-cfg", EthernetSendCfg),
    {"send-packet", Int},
};
// Only the tag that ties the interface to an IS-IS process; the interface's own IS-IS parameters
// are in EthernetIsis2. The IPv4 and IPv6 router blocks share it.
const RecordType EthernetIsis{{"tag", Text}, {"uuid", Text, Unread}};
const RecordType EthernetRouter{BlockOf("isis", EthernetIsis)};
const RecordType EthernetOspf{
    ListOf("ospf-ip-list", EthernetOspfIPList),
    BlockOf("ospf-global", EthernetOspfGlobal),
};

// IPv6 RIP keeps only the split horizon of EthernetRip, with the same record for it, and has no
// authentication or versions.
const RecordType EthernetRip2{BlockOf("split-horizon-cfg", EthernetSplitHorizonCfg), {"uuid", Text, Unread}};
const RecordType EthernetStatefulFirewall{
    {"uuid", Text, Unread}, {"class-list", Text}, {"acl-name", Text}, {"inside", Int}, {"outside", Int},
    {"access-list", Int},
};
const RecordType EthernetRouter2{
    BlockOf("ripng", EthernetRipng),
    BlockOf("ospf", EthernetOspf2),
    BlockOf("isis", EthernetIsis),
};
const RecordType EthernetAccessListCfg{{"inbound", Int}, {"v6-acl-name", Text}};
// Most settings are lists, because several OSPFv3 instances can run on one interface. Costs of 10
// for instance 1 and 20 for instance 2 go out as "cost-cfg": [{"cost": 10, "instance-id": 1},
// {"cost": 20, "instance-id": 2}]. "bfd" and "disable" are plain numbers for the whole interface;
// "disable" is a text in EthernetOspfGlobal.
const RecordType EthernetOspf3{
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
};
// "adver-mtu" and "adver-mtu-disable" are separate members, as are "adver-vrid" and
// "adver-vrid-default". The floating address also comes in two sets, one of them for the default
// VRID, so a change to one set leaves the other as it was.
const RecordType EthernetRouterAdver{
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
};

// Values that may differ by level are lists of a value and its "level", so two levels take two
// entries in the same list. "padding", "circuit-type", "lsp-interval" and "retransmit-interval"
// are single values for the interface.
const RecordType EthernetIsis2{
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
};
// The interface's BFD session settings, which BFDInstance copies. Whether OSPF or IS-IS makes use
// of BFD is set elsewhere, in their "bfd-cfg" blocks.
const RecordType EthernetBfd{
    BlockOf("interval-cfg", EthernetIntervalCfg),
    BlockOf("authentication", EthernetAuthentication2),
    {"echo", Int},
    {"uuid", Text, Unread},
    {"demand", Int},
};
const RecordType EthernetDdos{{"outside", Int}, {"inside", Int}, {"uuid", Text, Unread}};
// Two pairs of sides, the plain one and the "map-t-" one, each side a number of its own.
const RecordType EthernetMap{
    {"inside", Int}, {"map-t-inside", Int}, {"uuid", Text, Unread}, {"map-t-outside", Int}, {"outside", Int},
};
const RecordType EthernetNptv6{ListOf("domain-list", EthernetDomainList)};
const RecordType EthernetLw4O6{{"outside", Int}, {"inside", Int}, {"uuid", Text, Unread}};
const RecordType EthernetAccessList{{"acl-name", Text}, {"acl-id", Int}};
const RecordType EthernetIcmpRateLimit{{"lockup", Int}, {"lockup-period", Int}, {"normal", Int}};
// Every key carries "-v6", so EthernetIcmpRateLimit cannot serve for both.
const RecordType EthernetIcmpv6RateLimit{{"lockup-period-v6", Int}, {"normal-v6", Int}, {"lockup-v6", Int}};

const RecordType EthernetLldp{
    BlockOf("tx-dot1-cfg", EthernetTxDot1Cfg),
    BlockOf("notification-cfg", EthernetNotificationCfg),
    BlockOf("enable-cfg", EthernetEnableCfg),
    BlockOf("tx-tlvs-cfg", EthernetTxTlvsCfg),
    {"uuid", Text, Unread},
};
const RecordType EthernetMonitorList{{"monitor-vlan", Int}, {"monitor", Text}, {"mirror-index", Int}};
// "trunk-number" is an ordinary member here, as the groups are entries of a list;
// EthernetTrunkGroupInstance turns it into a key.
const RecordType EthernetTrunkGroupList{
    {"uuid", Text, Unread},
    {"trunk-number", Int},
    {"user-tag", Text},
    BlockOf("udld-timeout-cfg", EthernetUdldTimeoutCfg),
    {"mode", Text},
    {"timeout", Text},
    {"type", Text},
    {"admin-key", Int},
    {"port-priority", Int},
};

// The "ip" block of an Ethernet port, and of a VE interface, which lacks
// "cache-spoofing-port" and orders its members its own way.
const RecordType EthernetIP{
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
};

// Written out in full and not derived from EthernetIP, so a member meant for both kinds of
// interface has to be added twice. VeIPInstance copies this record and follows it by itself.
const RecordType VeIP1{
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
};

// Its access-list binding sits in a block of its own, unlike the VE form's.
const RecordType EthernetIpv6{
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
};

// The access-list binding stands directly in the block.
const RecordType VeIpv61{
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
};

namespace {

// A block sent as an object of its own below its interface: the block's
// members, some of them in another form, and `ifnum`, which names the
// interface in the URL only.
RecordType belowInterface(const RecordType& block, std::initializer_list<Field> otherwise = {}) {
  // The copy keeps the shared block as it is for the interface record that nests it. A replacement
  // takes the place of the member with the same key, so the order stays; one whose key matches no
  // member has no effect, so its spelling must be the block's.
  RecordType r = block;
  for (const Field& f : otherwise)
    for (Field& g : r.fields)
      if (g.key == f.key) g = f;
  // Put in after the replacements, so `otherwise` cannot alter it, and at the front, so it comes
  // before any key of the block itself: a trunk group has "ifnum" first and "trunk-number" later.
  // SchemaOnly keeps it out of the body.
  r.fields.insert(r.fields.begin(), Field{"ifnum", Int, SchemaOnly | Key});
  return r;
}

// The VE IP sub-object's addresses are IPv4 addresses with their netmasks.
const RecordType VeIPAddressList{{"ipv4-address", Text}, {"ipv4-netmask", Text}};

}  // namespace

// Defined after the blocks they copy, which this file initialises first.
const RecordType BFDInstance = belowInterface(EthernetBfd);
const RecordType EthernetLLDPInstance = belowInterface(EthernetLldp);
// The access-list binding stays in "access-list-cfg" here, while VeIPv6Instance has it directly in
// the object: each copy keeps the form of its own block.
const RecordType EthernetIPv6Instance = belowInterface(EthernetIpv6);
const RecordType VeIPv6Instance = belowInterface(VeIpv61);
// "address-list" keeps its place and name but changes its entries: {"address-type", "ipv6-addr"}
// becomes {"ipv4-address", "ipv4-netmask"}. VeIP1 itself keeps the first form.
const RecordType VeIPInstance = belowInterface(VeIP1, {ListOf("address-list", VeIPAddressList)});
// An interface may have several trunk groups, so "ifnum" alone does not single one out. The
// replacement has the same name and type and adds Key, which makes the pair the identity.
const RecordType EthernetTrunkGroupInstance = belowInterface(EthernetTrunkGroupList, {{"trunk-number", Int, Key}});

}  // namespace qbrevand_client
