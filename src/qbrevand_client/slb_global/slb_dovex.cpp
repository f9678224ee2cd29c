// The dovex statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("dovex", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbDovexClient{.style = Style::Echoing,
                                      .urls = {.post = "slb/dovex", .read = "slb/dovex"},
                                      .envelope = &Envelope,
                                      .name = "SlbDovex"};

}  // namespace qbrevand_client
