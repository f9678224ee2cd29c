// The sip statistics object: its sampling list (log-only style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("sip", SamplingOnly)});

}  // namespace

constexpr ObjectClient SlbSipClient{
    .style = Style::LogOnly, .urls = {.post = "slb/sip", .read = "slb/sip/"}, .envelope = &Envelope, .name = "SlbSip"};

}  // namespace qbrevand_client
