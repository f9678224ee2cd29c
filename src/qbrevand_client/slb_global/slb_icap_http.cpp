// The icap_http statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("icap_http", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbIcapHTTPClient{.style = Style::LogOnly,
                                         .urls = {.post = "slb/icap_http", .read = "slb/icap_http/"},
                                         .envelope = &Envelope,
                                         .name = "SlbIcapHTTP"};

}  // namespace qbrevand_client
