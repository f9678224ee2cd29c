// The blocks of an interface record. An Ethernet port and a VE interface
// carry the same blocks with the same members in the same order, except for
// "ip" and "ipv6" (whose own records live with each interface), so both
// interfaces, their sub-objects, the trunk group and the management
// interface share these tables.
#pragma once

#include "qbrevand_client/record.h"

namespace qbrevand_client {

// The interfaces' "ip" (IPv4) and "ipv6" blocks, in each interface's form.
extern const RecordType EthernetIP;
extern const RecordType VeIP1;
extern const RecordType EthernetIpv6;
extern const RecordType VeIpv61;

// Inside "ip" and "ipv6".
extern const RecordType EthernetAddressList;  // "address-type", "ipv6-addr"
extern const RecordType EthernetHelperAddressList;
extern const RecordType EthernetStatefulFirewallId;  // ip's, naming its list by number
extern const RecordType EthernetRip;
extern const RecordType EthernetSplitHorizonCfg;
extern const RecordType EthernetRouter;
extern const RecordType EthernetIsis;  // the IS-IS binding of a router block
extern const RecordType EthernetOspf;  // IPv4 OSPF

// Inside "ipv6".
extern const RecordType EthernetRip2;
extern const RecordType EthernetStatefulFirewall;  // ipv6's, naming its list by name
extern const RecordType EthernetRouter2;
extern const RecordType EthernetAccessListCfg;
extern const RecordType EthernetOspf3;  // IPv6 OSPF of the interface
extern const RecordType EthernetRouterAdver;

// The interface's own blocks.
extern const RecordType EthernetIsis2;
extern const RecordType EthernetBfd;
extern const RecordType EthernetIntervalCfg;
extern const RecordType EthernetAuthentication2;  // BFD's, with its secrets
extern const RecordType EthernetDdos;
extern const RecordType EthernetMap;
extern const RecordType EthernetNptv6;
extern const RecordType EthernetLw4O6;
extern const RecordType EthernetAccessList;
extern const RecordType EthernetIcmpRateLimit;
extern const RecordType EthernetIcmpv6RateLimit;

// Ethernet ports only.
extern const RecordType EthernetLldp;
extern const RecordType EthernetTxDot1Cfg;
extern const RecordType EthernetNotificationCfg;
extern const RecordType EthernetEnableCfg;
extern const RecordType EthernetTxTlvsCfg;
extern const RecordType EthernetMonitorList;
extern const RecordType EthernetTrunkGroupList;
extern const RecordType EthernetUdldTimeoutCfg;

// Blocks sent as objects of their own below an interface, with the
// interface's `ifnum` (URL only): the BFD block of either interface, a port's
// LLDP and IPv6 blocks, a VE interface's IPv6 and IP blocks (the latter with
// IPv4 addresses), and a port's trunk group, named by its trunk number.
extern const RecordType BFDInstance;
extern const RecordType EthernetLLDPInstance;
extern const RecordType EthernetIPv6Instance;
extern const RecordType VeIPv6Instance;
extern const RecordType VeIPInstance;
extern const RecordType EthernetTrunkGroupInstance;

// {"ethernet": record}: what a port's item URL holds, whose secrets the
// interface list masks in the replies it logs raw.
extern const RecordType InterfaceEthernet;

}  // namespace qbrevand_client
