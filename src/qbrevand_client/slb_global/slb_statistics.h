// The statistics objects of global load balancing: each exists once per
// appliance and holds nothing but the counter groups to sample for one
// feature. They differ in path, envelope key and client style, not in shape,
// so their object records are shared here; each object's envelope and client
// stand in its own file.
#pragma once

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {

// "sampling-enable" of counter groups and the object's "uuid", which the
// echoing objects carry and never send.
extern const RecordType SamplingWithUuid;
// The same, with entries that name a second counter group ("counters2").
extern const RecordType TwoCounterSamplingWithUuid;
// "sampling-enable" alone: the log-only objects.
extern const RecordType SamplingOnly;

// Echoing style.
extern const ObjectClient SlbDovexClient;
extern const ObjectClient SlbConnectionReuseClient;
extern const ObjectClient SlbCrlSrcipClient;
extern const ObjectClient SlbDNSClient;
extern const ObjectClient SlbDNSCacheClient;
extern const ObjectClient SlbDNSResponseRateLimitingClient;
extern const ObjectClient SlbFastHttpProxyClient;
extern const ObjectClient SlbFixClient;
extern const ObjectClient SlbFtpCtlClient;
extern const ObjectClient SlbFtpDataClient;
extern const ObjectClient SlbFtpProxyClient;
extern const ObjectClient SlbGenericProxyClient;
extern const ObjectClient SlbHealthGatewayClient;
extern const ObjectClient SlbHealthStatClient;
extern const ObjectClient SlbHttp2Client;
extern const ObjectClient SlbHttpProxyClient;
extern const ObjectClient SlbHwCompressClient;

// Log-only style.
extern const ObjectClient SlbIcapClient;
extern const ObjectClient SlbIcapHTTPClient;
extern const ObjectClient SlbImapproxyClient;
extern const ObjectClient SlbL4Client;
extern const ObjectClient SlbL7sessionClient;
extern const ObjectClient SlbMlbClient;
extern const ObjectClient SlbMssqlClient;
extern const ObjectClient SlbMysqlClient;
extern const ObjectClient SlbPassthroughClient;
extern const ObjectClient SlbPerfClient;
extern const ObjectClient SlbpersistClient;
extern const ObjectClient SlbPop3ProxyClient;
extern const ObjectClient SlbProxyClient;
extern const ObjectClient SlbRateLimitLogClient;
extern const ObjectClient SlbRcCacheGlobalClient;
extern const ObjectClient SlbSSLCertRevokeClient;
extern const ObjectClient SlbSSLForwardProxyClient;
extern const ObjectClient SlbSipClient;
extern const ObjectClient SlbSmppClient;
extern const ObjectClient SlbSmtpClient;
extern const ObjectClient SlbSpdyProxyClient;
extern const ObjectClient SlbSportRateLimitClient;
extern const ObjectClient SlbSwitchClient;

}  // namespace qbrevand_client
