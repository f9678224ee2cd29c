// The fix statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("fix", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbFixClient{
    .style = Style::Echoing, .urls = {.post = "slb/fix", .read = "slb/fix"}, .envelope = &Envelope, .name = "SlbFix"};

}  // namespace qbrevand_client
