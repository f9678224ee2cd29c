// The persist statistics object: its sampling list (log-only style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

const RecordType Envelope{BlockOf("persist", SamplingOnly)};

}  // namespace

const ObjectClient SlbpersistClient{
    .style = Style::LogOnly, .path = "slb/persist", .envelope = &Envelope, .name = "Slbpersist"};

}  // namespace qbrevand_client
