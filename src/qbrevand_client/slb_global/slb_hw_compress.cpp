// The hw_compress statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("hw-compress", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbHwCompressClient{.style = Style::Echoing,
                                           .urls = {.post = "slb/hw-compress", .read = "slb/hw-compress"},
                                           .envelope = &Envelope,
                                           .name = "SlbHwCompress"};

}  // namespace qbrevand_client
