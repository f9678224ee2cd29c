// qbrevand_slb_ssl_expire_check: the SSL certificate expiry check, once per
// appliance.
//
// The SSL certificate expiry check: record and client operations
// (log-only style). The exception block always goes out, as {} when empty.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Exception({
    {"action", Text},
    {"certificate-name", Text},
});

constexpr Record SSLExpireCheckInstance({
    BlockOf("exception", Exception),
    {"uuid", Text, Unread},
    {"ssl-expire-email-address", Text},
    {"interval-days", Int},
    {"expire-address1", Text},
    {"before", Int},
});

constexpr Record SSLExpireCheck({BlockOf("ssl-expire-check", SSLExpireCheckInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/ssl-expire-check", .read = "slb/ssl-expire-check/"},
                               .envelope = &SSLExpireCheck,
                               .name = "SlbSSLExpireCheck"};

constexpr Trace expireCheckTrace() {
  Trace t = settingsStemTrace("SlbSSLExpireCheck", "resourceSlbSSLExpireCheck");
  t.createConverted = {"[INFO] received SSL Expire Check from method data to SlbSSLExpireCheck --"};
  return t;
}

}  // namespace

namespace objects {

extern constexpr Object slb_ssl_expire_check = checked({
    .type = "qbrevand_slb_ssl_expire_check",
    .role = Role::Settings,
    .client = &kClient,
    .trace = expireCheckTrace(),
    .missing = Missing::ClearSilently,
});

}  // namespace objects
}  // namespace qbrevand
