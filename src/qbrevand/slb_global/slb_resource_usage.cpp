// qbrevand_slb_resource_usage: the load-balancing resource counts, once per
// appliance.
#include "qbrevand_client/slb_global/slb_resource_usage.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

constexpr Object kResourceUsage{
    .type = "qbrevand_slb_resource_usage",
    .role = Role::Settings,
    .client = &qbrevand_client::SlbResourceUsageClient,
    .trace = settingsStemTrace("SlbResourceUsage", "resourceSlbResourceUsage"),
    .missing = Missing::ClearSilently,
};

}  // namespace

const Object& resourceSlbResourceUsage() { return kResourceUsage; }

}  // namespace qbrevand
