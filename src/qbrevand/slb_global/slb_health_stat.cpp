// qbrevand_slb_health_stat: which counter groups the appliance samples for health_stat.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Puts the shared sampling record under "health-stat" and builds an echoing settings object around
// the client that sends it.
constexpr Record Envelope({BlockOf("health-stat", SamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/health-stat", .read = "slb/health-stat"},
                               .envelope = &Envelope,
                               .name = "SlbHealthStat"};

}  // namespace

namespace objects {

// As with the other echoing settings, Create writes its "[INFO] Creating health-stat" line before
// the host check, so the line appears even if that check fails.
extern constexpr Object slb_health_stat =
    checked(echoingSettings("qbrevand_slb_health_stat", kClient, "health-stat", "resourceSlbHealthStat"));

}  // namespace objects
}  // namespace qbrevand
