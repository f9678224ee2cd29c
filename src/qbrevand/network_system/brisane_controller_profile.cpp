// qbrevand_brisane_controller_profile: the profile for a brisane controller, a
// settings object named by its user.
//
// The profile for a brisane controller (echoing style). Replies decode as the
// bare profile record, and a read also logs the raw reply.
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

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

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "brisane-controller/profile", .read = "brisane-controller/profile"},
                               .envelope = &Profile,
                               .name = "Profile",
                               .bareReply = true,
                               .lines = {
                                   .readRawTitle = "Profile instance from Read",
                               }};

}  // namespace

namespace objects {

extern constexpr Object brisane_controller_profile = checked([] {
  Object o = echoingSettings("qbrevand_brisane_controller_profile", kClient, "Profile", "resourceProfile");
  o.key = {"user_name"};
  return o;
}());

}  // namespace objects
}  // namespace qbrevand
