// The sip statistics object: its sampling list (log-only style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

const RecordType Envelope{BlockOf("sip", SamplingOnly)};

}  // namespace

const ObjectClient SlbSipClient{.style = Style::LogOnly, .path = "slb/sip", .envelope = &Envelope, .name = "SlbSip"};

}  // namespace qbrevand_client
