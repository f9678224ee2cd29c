// The reboot action (echoing style).
#include "qbrevand_client/network_system/reboot.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The field all is the one without WhenSet; the rest go out only when the configuration gives
// them. The numbered names, such as month and month-2, are separate attributes, and neither
// replaces the other.
constexpr Record RebootInstance({
    {"all", Int},
    {"day-of-month", Int, WhenSet},
    {"reason-3", Text, WhenSet},
    {"reason-2", Text, WhenSet},
    {"in", Text, WhenSet},
    {"month-2", Text, WhenSet},
    {"month", Text, WhenSet},
    {"device", Int, WhenSet},
    {"reason", Text, WhenSet},
    {"at", Int, WhenSet},
    {"time", Text, WhenSet},
    {"cancel", Int, WhenSet},
    {"day-of-month-2", Int, WhenSet},
});

constexpr Record Reboot({BlockOf("reboot", RebootInstance)});

}  // namespace

// Post and Get share one URL, so the HTTP method alone tells the action from the read.
constexpr ObjectClient RebootClient{
    .style = Style::Echoing, .urls = {.post = "reboot", .read = "reboot"}, .envelope = &Reboot, .name = "Reboot"};

}  // namespace qbrevand_client
