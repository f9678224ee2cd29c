// The connection_reuse statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("connection-reuse", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbConnectionReuseClient{
    .style = Style::Echoing,
    .urls = {.post = "slb/connection-reuse", .read = "slb/connection-reuse"},
    .envelope = &Envelope,
    .name = "SlbConnectionReuse"};

}  // namespace qbrevand_client
