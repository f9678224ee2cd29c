// qbrevand_brisane_controller_profile: the profile for a brisane controller, a
// settings object named by its user.
#include "qbrevand_client/network_system/brisane_controller_profile.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kProfile = [] {
  Object o = echoingSettings("qbrevand_brisane_controller_profile", qbrevand_client::BrisaneControllerProfileClient,
                             "Profile", "resourceProfile");
  o.key = {"user_name"};
  return o;
}();

}  // namespace

const Object& resourceBrisaneControllerProfile() { return kProfile; }

}  // namespace qbrevand
