// qbrevand_slb_resource_usage: the load-balancing resource counts, once per
// appliance.
//
// The load-balancing resource counts: record and client operations
// (log-only style).
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The first field is a percentage by its key and the other 19 are counts, yet all share the type
// Int. The record sets no range, so a percentage above 100 is not ruled out here.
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

// A virtual-server count of 64 therefore appears as {"resource-usage": {"virtual-server-count":
// 64}}, not at the top level.
constexpr Record ResourceUsage({BlockOf("resource-usage", ResourceUsageInstance)});

// There is no item path with a placeholder, because the counts exist once per appliance and need
// no name to find them.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/resource-usage", .read = "slb/resource-usage/"},
                               .envelope = &ResourceUsage,
                               .name = "SlbResourceUsage"};

}  // namespace

namespace objects {

// The trace takes two stems, the plain one and one with the prefix "resource"; both must follow a
// rename.
extern constexpr Object slb_resource_usage = checked({
    .type = "qbrevand_slb_resource_usage",
    .role = Role::Settings,
    .client = &kClient,
    .trace = settingsStemTrace("SlbResourceUsage", "resourceSlbResourceUsage"),
    .missing = Missing::ClearSilently,
});

}  // namespace objects
}  // namespace qbrevand
