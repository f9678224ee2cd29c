// The SSL certificate expiry check: record and client operations
// (log-only style). The exception block always goes out, as {} when empty.
#include "qbrevand_client/slb_global/slb_ssl_expire_check.h"

namespace qbrevand_client {
namespace {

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

}  // namespace

constexpr ObjectClient SlbSSLExpireCheckClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/ssl-expire-check", .read = "slb/ssl-expire-check/"},
    .envelope = &SSLExpireCheck,
    .name = "SlbSSLExpireCheck"};

}  // namespace qbrevand_client
