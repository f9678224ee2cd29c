// qbrevand_vrrp_common: the appliance-wide VRRP settings, named by the device number.
#include "qbrevand_client/network_system/vrrp_common.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kVrrpCommon = [] {
  Object o =
      echoingSettings("qbrevand_vrrp_common", qbrevand_client::VrrpCommonClient, "vrrp common", "resourceVrrpCommon");
  o.key = {"device_id"};
  return o;
}();

}  // namespace

const Object& resourceVrrpCommon() { return kVrrpCommon; }

}  // namespace qbrevand
