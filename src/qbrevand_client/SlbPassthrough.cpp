// The passthrough statistics object: its sampling list (log-only style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

const RecordType Envelope{BlockOf("passthrough", SamplingOnly)};

}  // namespace

const ObjectClient SlbPassthroughClient{
    .style = Style::LogOnly, .path = "slb/passthrough", .envelope = &Envelope, .name = "SlbPassthrough"};

}  // namespace qbrevand_client
