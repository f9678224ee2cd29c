// qbrevand_fw_logging: firewall logging.
//
// Firewall logging. Its name names no object: the identifier stays "49".
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwLoggingInstance({
    {"name", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record FwLogging({BlockOf("logging-instance", FwLoggingInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/logging", .read = "fw/logging/"}, .envelope = &FwLogging, .name = "FwLogging"};

}  // namespace

namespace objects {

extern constexpr Object fw_logging =
    checked(firewallObject("qbrevand_fw_logging", Role::Settings, "FwLogging", kClient));

}  // namespace objects
}  // namespace qbrevand
