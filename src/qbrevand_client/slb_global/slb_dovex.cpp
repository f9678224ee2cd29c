// The dovex statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("dovex", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbDovexClient{
    .style = Style::Echoing, .path = "slb/dovex", .envelope = &Envelope, .name = "SlbDovex"};

}  // namespace qbrevand_client
