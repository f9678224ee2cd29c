// Firewall logging. Its name names no object: the identifier stays "49".
#include "qbrevand_client/firewall/fw_logging.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

constexpr Record FwLoggingInstance({
    {"name", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

constexpr Record FwLogging({BlockOf("logging-instance", FwLoggingInstance)});

}  // namespace

constexpr ObjectClient FwLoggingClient{
    .urls = {.post = "fw/logging", .read = "fw/logging/"}, .envelope = &FwLogging, .name = "FwLogging"};

}  // namespace qbrevand_client
