// Counter sampling of the firewall's applications.
#include "qbrevand_client/firewall/fw_app.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes a body whose one setting is the list of counters to sample, and the client that
// exchanges it under fw/app.
constexpr Record FwAppInstance({
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
});

// The uuid beside that list is marked Unread.
constexpr Record FwApp({BlockOf("app-instance", FwAppInstance)});

}  // namespace

constexpr ObjectClient FwAppClient{.urls = {.post = "fw/app", .read = "fw/app/"}, .envelope = &FwApp, .name = "FwApp"};

}  // namespace qbrevand_client
