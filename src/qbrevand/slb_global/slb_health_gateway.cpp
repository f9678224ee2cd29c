// qbrevand_slb_health_gateway: which counter groups the appliance samples for health_gateway.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Wraps the shared sampling record under "health-gateway", binds it to one path and publishes it
// as an echoing settings object.
constexpr Record Envelope({BlockOf("health-gateway", SamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/health-gateway", .read = "slb/health-gateway"},
                               .envelope = &Envelope,
                               .name = "SlbHealthGateway"};

}  // namespace

namespace objects {

// The log word is spelled with an underscore, unlike the hyphen on the wire: "[INFO] Creating
// health_gateway (Inside resourceSlbHealthGatewayCreate)".
extern constexpr Object slb_health_gateway =
    checked(echoingSettings("qbrevand_slb_health_gateway", kClient, "health_gateway", "resourceSlbHealthGateway"));

}  // namespace objects
}  // namespace qbrevand
