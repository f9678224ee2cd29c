// qbrevand_fw_resource_usage: the firewall's resource usage.
//
// The firewall's resource usage: a status object, posted once with an empty record.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/firewall/fw_status_record.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwResourceUsage({BlockOf("resource-usage-instance", FwStatusRecord)});

constexpr ObjectClient kClient{.urls = {.post = "fw/resource-usage", .read = "fw/resource-usage/"},
                               .envelope = &FwResourceUsage,
                               .name = "FwResourceUsage"};

}  // namespace

namespace objects {

extern constexpr Object fw_resource_usage =
    checked(firewallObject("qbrevand_fw_resource_usage", Role::Status, "FwResourceUsage", kClient));

}  // namespace objects
}  // namespace qbrevand
