// The TCP reset on error. A flag of 0 cannot be sent.
#include "qbrevand_client/firewall/fw_tcp_reset_on_error.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwTcpResetOnErrorInstance({
    {"enable", Int},
    {"uuid", Text, Unread},
});

constexpr Record FwTcpResetOnError({BlockOf("reset-on-error-instance", FwTcpResetOnErrorInstance)});

}  // namespace

constexpr ObjectClient FwTcpResetOnErrorClient{
    .urls = {.post = "fw/tcp/reset-on-error", .read = "fw/tcp/reset-on-error/"},
    .envelope = &FwTcpResetOnError,
    .name = "FwTcpResetOnError"};

}  // namespace qbrevand_client
