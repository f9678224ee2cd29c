// The dovex statistics object: its sampling list (echoing style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("dovex", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbDovexClient{
    .style = Style::Echoing, .path = "slb/dovex", .envelope = &Envelope, .name = "SlbDovex"};

}  // namespace qbrevand_client
