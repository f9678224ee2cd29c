// The imapproxy statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("imapproxy", SamplingOnly)});

}  // namespace

// Its lines call the operations PostSlbImap-proxy and GetSlbImap-proxy.
constexpr ObjectClient SlbImapproxyClient{.style = Style::LogOnly,
                                          .urls = {.post = "slb/imap-proxy", .read = "slb/imap-proxy/"},
                                          .envelope = &Envelope,
                                          .name = "SlbImap-proxy"};

}  // namespace qbrevand_client
