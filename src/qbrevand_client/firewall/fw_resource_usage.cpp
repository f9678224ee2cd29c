// The firewall's resource usage: a status object, posted once with an empty record.
#include "qbrevand_client/firewall/fw_resource_usage.h"

#include "qbrevand_client/firewall/fw_status_record.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwResourceUsage({BlockOf("resource-usage-instance", FwStatusRecord)});

}  // namespace

constexpr ObjectClient FwResourceUsageClient{.urls = {.post = "fw/resource-usage", .read = "fw/resource-usage/"},
                                             .envelope = &FwResourceUsage,
                                             .name = "FwResourceUsage"};

}  // namespace qbrevand_client
