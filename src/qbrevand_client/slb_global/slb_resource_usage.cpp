// The load-balancing resource counts: record and client operations
// (log-only style).
#include "qbrevand_client/slb_global/slb_resource_usage.h"

namespace qbrevand_client {
namespace {

// Describes a set of integer settings that exists once: the record gives the keys, the envelope
// nests them under "resource-usage", and the client ties that envelope to its paths. All values
// are Int, the percentage included, so a fraction has no place here.
constexpr Record ResourceUsageInstance({
    {"slb-threshold-res-usage-percent", Int},
    {"proxy-template-count", Int},
    {"nat-pool-addr-count", Int},
    {"fast-tcp-template-count", Int},
    {"cache-template-count", Int},
    {"health-monitor-count", Int},
    {"fast-udp-template-count", Int},
    {"virtual-port-count", Int},
    {"client-ssl-template-count", Int},
    {"persist-srcip-template-count", Int},
    {"server-ssl-template-count", Int},
    {"http-template-count", Int},
    {"pbslb-subnet-count", Int},
    {"persist-cookie-template-count", Int},
    {"virtual-server-count", Int},
    {"stream-template-count", Int},
    {"conn-reuse-template-count", Int},
    {"real-server-count", Int},
    {"real-port-count", Int},
    {"service-group-count", Int},
});

// Static storage matters here, since the client below keeps only the address of this envelope.
constexpr Record ResourceUsage({BlockOf("resource-usage", ResourceUsageInstance)});

}  // namespace

// A constexpr constant is local to its file unless declared extern first, so the included header
// must declare this client for other files to link to it.
constexpr ObjectClient SlbResourceUsageClient{.style = Style::LogOnly,
                                              .urls = {.post = "slb/resource-usage", .read = "slb/resource-usage/"},
                                              .envelope = &ResourceUsage,
                                              .name = "SlbResourceUsage"};

}  // namespace qbrevand_client
