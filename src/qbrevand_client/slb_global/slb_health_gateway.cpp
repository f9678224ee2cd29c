// The health_gateway statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("health-gateway", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbHealthGatewayClient{.style = Style::Echoing,
                                              .urls = {.post = "slb/health-gateway", .read = "slb/health-gateway"},
                                              .envelope = &Envelope,
                                              .name = "SlbHealthGateway"};

}  // namespace qbrevand_client
