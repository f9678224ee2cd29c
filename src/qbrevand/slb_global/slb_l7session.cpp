// qbrevand_slb_l7session: which counter groups the appliance samples for l7session.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Envelope({BlockOf("l7session", SamplingOnly)});

// Its lines call the operations PostSlL7session and GetSlL7session.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/l7session", .read = "slb/l7session/"},
                               .envelope = &Envelope,
                               .name = "SlL7session"};

}  // namespace

namespace objects {

extern constexpr Object slb_l7session =
    checked(logOnlyStatistics("qbrevand_slb_l7session", kClient, "SlL7session", Received::V, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
