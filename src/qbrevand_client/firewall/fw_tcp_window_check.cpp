// The TCP window check.
#include "qbrevand_client/firewall/fw_tcp_window_check.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes the window check's text status with its sampled counters, and the client that
// exchanges both under fw/tcp-window-check.
constexpr Record FwTCPWindowCheckInstance({
    ListOf("sampling-enable", SamplingEnable),
    {"status", Text},
    {"uuid", Text, Unread},
});

// Status and counters share this block, so one body carries them both; the key repeats the
// hyphenated path name, "tcp-" included.
constexpr Record FwTcpWindowCheck({BlockOf("tcp-window-check-instance", FwTCPWindowCheckInstance)});

}  // namespace

constexpr ObjectClient FwTcpWindowCheckClient{.urls = {.post = "fw/tcp-window-check", .read = "fw/tcp-window-check/"},
                                              .envelope = &FwTcpWindowCheck,
                                              .name = "FwTcpWindowCheck"};

}  // namespace qbrevand_client
