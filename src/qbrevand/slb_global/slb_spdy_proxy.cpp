// qbrevand_slb_spdy_proxy: which counter groups the appliance samples for spdy_proxy.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The hyphen in "spdy-proxy" matches both paths, while the object's type string keeps the
// underscore.
constexpr Record Envelope({BlockOf("spdy-proxy", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/spdy-proxy", .read = "slb/spdy-proxy/"},
                               .envelope = &Envelope,
                               .name = "SlbSpdyProxy"};

}  // namespace

namespace objects {

// An appliance that does not answer leaves this object in place (Missing::Keep), so its absence
// there is not taken as a reason to forget it.
extern constexpr Object slb_spdy_proxy = checked(
    logOnlyStatistics("qbrevand_slb_spdy_proxy", kClient, "SlbSpdyProxy", Received::FormattedData, Missing::Keep));

}  // namespace objects
}  // namespace qbrevand
