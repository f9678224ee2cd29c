// The profile for a brisane controller (echoing style). Replies decode as the
// bare profile record, and a read also logs the raw reply.
#include "qbrevand_client/network_system/brisane_controller_profile.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record BrevandMgmtIP({{"ip-address", Text}});

constexpr Record ProfileInstance({
    {"host", Text},
    {"port", Int},
    {"user-name", Text},
    {"secret-value", Text, Sensitive},
    {"provider", Text},
    BlockOf("brevand-mgmt-ip", BrevandMgmtIP),
    {"action", Text},
    {"use-mgmt-port", Int},
    {"region", Text},
    {"availability-zone", Text},
});

constexpr Record Profile({BlockOf("profile", ProfileInstance)});

}  // namespace

constexpr ObjectClient BrisaneControllerProfileClient{
    .style = Style::Echoing,
    .urls = {.post = "brisane-controller/profile", .read = "brisane-controller/profile"},
    .envelope = &Profile,
    .name = "Profile",
    .bareReply = true,
    .lines = {
        .readRawTitle = "Profile instance from Read",
    }};

}  // namespace qbrevand_client
