// The dovex statistics object: its sampling list (echoing style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

const RecordType Envelope{BlockOf("dovex", SamplingWithUuid)};

}  // namespace

const ObjectClient SlbDovexClient{
    .style = Style::Echoing, .path = "slb/dovex", .envelope = &Envelope, .name = "SlbDovex"};

}  // namespace qbrevand_client
