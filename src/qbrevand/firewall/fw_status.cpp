// qbrevand_fw_status: the firewall's status.
//
// The firewall's status: a status object, posted once with an empty record.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/firewall/fw_status_record.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwStatus({BlockOf("status-instance", FwStatusRecord)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/status", .read = "fw/status/"}, .envelope = &FwStatus, .name = "FwStatus"};

}  // namespace

namespace objects {

extern constexpr Object fw_status = checked(firewallObject("qbrevand_fw_status", Role::Status, "FwStatus", kClient));

}  // namespace objects
}  // namespace qbrevand
