// qbrevand_configure_sync: makes the appliance synchronise its configuration, once, on create.
//
// The configuration-sync action (echoing style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Members marked WhenSet go out only if the configuration sets them; all-partitions and
// private-key do not carry that mark.
constexpr Record SyncInstance({
    {"all-partitions", Int},
    {"private-key", Text, Sensitive},
    {"partition-name", Text, WhenSet},
    {"pwd", Text, Sensitive | WhenSet},
    {"auto-authentication", Int, WhenSet},
    {"address", Text, WhenSet},
    {"shared", Int, WhenSet},
    {"type", Text, WhenSet},
    {"pwd-enc", Text, Sensitive | WhenSet},
    {"usr", Text, WhenSet},
});

constexpr Record Sync({BlockOf("sync", SyncInstance)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "configure/sync", .read = "configure/sync"},
                               .envelope = &Sync,
                               .name = "ConfigureSync"};

}  // namespace

namespace objects {

// systemAction sets the identifier only after the POST has succeeded, so a failed sync leaves no
// resource and can be applied again. A later read that gets nothing back keeps the resource in
// state, as there may be no stored object to find.
extern constexpr Object configure_sync =
    checked(systemAction("qbrevand_configure_sync", kClient, "ConfigureSync", "resourceConfigureSync"));

}  // namespace objects
}  // namespace qbrevand
