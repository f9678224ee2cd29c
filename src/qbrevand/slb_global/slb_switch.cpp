// qbrevand_slb_switch: which counter groups the appliance samples for switch.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The key is the plain word "switch"; as a string it does not collide with the C++ keyword, which
// is why the descriptor is called slb_switch.
constexpr Record Envelope({BlockOf("switch", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/switch", .read = "slb/switch/"},
                               .envelope = &Envelope,
                               .name = "SlbSwitch"};

}  // namespace

namespace objects {

// Missing::Keep means that an appliance that gives no answer does not cause this object to be
// dropped.
extern constexpr Object slb_switch =
    checked(logOnlyStatistics("qbrevand_slb_switch", kClient, "SlbSwitch", Received::FormattedData, Missing::Keep));

}  // namespace objects
}  // namespace qbrevand
