// The configuration-sync action (echoing style).
#include "qbrevand_client/network_system/configure_sync.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Of these fields, all-partitions and private-key lack WhenSet; the others go out only when the
// configuration gives them. A new secret field needs Sensitive, as private-key, pwd and pwd-enc
// have.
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

}  // namespace

// Neither template holds a key placeholder, so the identifier passed to get or post leaves the URL
// unchanged.
constexpr ObjectClient ConfigureSyncClient{.style = Style::Echoing,
                                           .urls = {.post = "configure/sync", .read = "configure/sync"},
                                           .envelope = &Sync,
                                           .name = "ConfigureSync"};

}  // namespace qbrevand_client
