// The SSL certificate expiry check: record and client operations
// (log-only style). The exception block always goes out, as {} when empty.
#include "qbrevand_client/SlbSSLExpireCheck.h"

namespace qbrevand_client {
namespace {

const RecordType Exception{
    {"action", Text},
    {"certificate-name", Text},
};

const RecordType SSLExpireCheckInstance{
    BlockOf("exception", Exception),
    {"uuid", Text, Unread},
    {"ssl-expire-email-address", Text},
    {"interval-days", Int},
    {"expire-address1", Text},
    {"before", Int},
};

const RecordType SSLExpireCheck{BlockOf("ssl-expire-check", SSLExpireCheckInstance)};

}  // namespace

const ObjectClient SlbSSLExpireCheckClient{
    .style = Style::LogOnly, .path = "slb/ssl-expire-check", .envelope = &SSLExpireCheck, .name = "SlbSSLExpireCheck"};

}  // namespace qbrevand_client
