// The ssl_cert_revoke statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("ssl-cert-revoke", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbSSLCertRevokeClient{.style = Style::LogOnly,
                                              .urls = {.post = "slb/ssl-cert-revoke", .read = "slb/ssl-cert-revoke/"},
                                              .envelope = &Envelope,
                                              .name = "SlbSSLCertRevoke"};

}  // namespace qbrevand_client
