// qbrevand_reboot: makes the appliance reboot, once, on create.
//
// The reboot action (echoing style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The body of the reboot request is a flat record under the "reboot" envelope, which systemAction
// turns into an object that is posted once. Except for "all", each member is marked WhenSet, so a
// schedule, a reason or a cancel goes out only if the configuration gives it.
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

constexpr ObjectClient kClient{
    .style = Style::Echoing, .urls = {.post = "reboot", .read = "reboot"}, .envelope = &Reboot, .name = "Reboot"};

}  // namespace

namespace objects {

// The identifier is set after the POST, so a refused reboot leaves no resource behind. A later
// read that gets nothing back keeps the resource in state, as systemAction builds on keptSettings.
extern constexpr Object reboot = checked(systemAction("qbrevand_reboot", kClient, "Reboot", "resourceReboot"));

}  // namespace objects
}  // namespace qbrevand
