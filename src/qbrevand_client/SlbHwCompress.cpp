// The hw_compress statistics object: its sampling list (echoing style).
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("hw-compress", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbHwCompressClient{
    .style = Style::Echoing, .path = "slb/hw-compress", .envelope = &Envelope, .name = "SlbHwCompress"};

}  // namespace qbrevand_client
