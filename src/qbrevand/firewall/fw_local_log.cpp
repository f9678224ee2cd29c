// qbrevand_fw_local_log: local logging of the firewall.
//
// Local logging of the firewall.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwLocalLogInstance({
    {"local-logging", Int},
    {"uuid", Text, Unread},
});

constexpr Record FwLocalLog({BlockOf("local-log-instance", FwLocalLogInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/local-log", .read = "fw/local-log/"}, .envelope = &FwLocalLog, .name = "FwLocalLog"};

}  // namespace

namespace objects {

extern constexpr Object fw_local_log =
    checked(firewallObject("qbrevand_fw_local_log", Role::Settings, "FwLocalLog", kClient));

}  // namespace objects
}  // namespace qbrevand
