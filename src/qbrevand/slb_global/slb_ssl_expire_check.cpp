// qbrevand_slb_ssl_expire_check: the SSL certificate expiry check, once per
// appliance.
#include "qbrevand_client/slb_global/slb_ssl_expire_check.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

constexpr Trace expireCheckTrace() {
  Trace t = settingsStemTrace("SlbSSLExpireCheck", "resourceSlbSSLExpireCheck");
  t.createConverted = {"[INFO] received SSL Expire Check from method data to SlbSSLExpireCheck --"};
  return t;
}

constexpr Object kExpireCheck{
    .type = "qbrevand_slb_ssl_expire_check",
    .role = Role::Settings,
    .client = &qbrevand_client::SlbSSLExpireCheckClient,
    .trace = expireCheckTrace(),
    .missing = Missing::ClearSilently,
};

}  // namespace

const Object& resourceSlbSSLExpireCheck() { return kExpireCheck; }

}  // namespace qbrevand
