// qbrevand_fw_tcp_reset_on_error: the TCP reset on error.
//
// The TCP reset on error. A flag of 0 cannot be sent.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwTcpResetOnErrorInstance({
    {"enable", Int},
    {"uuid", Text, Unread},
});

constexpr Record FwTcpResetOnError({BlockOf("reset-on-error-instance", FwTcpResetOnErrorInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/tcp/reset-on-error", .read = "fw/tcp/reset-on-error/"},
                               .envelope = &FwTcpResetOnError,
                               .name = "FwTcpResetOnError"};

}  // namespace

namespace objects {

extern constexpr Object fw_tcp_reset_on_error =
    checked(firewallObject("qbrevand_fw_tcp_reset_on_error", Role::Settings, "FwTcpResetOnError", kClient));

}  // namespace objects
}  // namespace qbrevand
