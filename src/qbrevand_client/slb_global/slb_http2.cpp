// The http2 statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("http2", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbHttp2Client{.style = Style::Echoing,
                                      .urls = {.post = "slb/http2", .read = "slb/http2"},
                                      .envelope = &Envelope,
                                      .name = "SlbHTTP2"};

}  // namespace qbrevand_client
