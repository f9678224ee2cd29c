// qbrevand_slb_pop3_proxy: which counter groups the appliance samples for pop3_proxy.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The appliance's key has a hyphen, while the object type "qbrevand_slb_pop3_proxy" has an
// underscore; the two spellings are separate strings and neither is computed from the other.
constexpr Record Envelope({BlockOf("pop3-proxy", SamplingOnly)});

// Post and read differ by the trailing slash alone, and each is given in full.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/pop3-proxy", .read = "slb/pop3-proxy/"},
                               .envelope = &Envelope,
                               .name = "SlbPop3Proxy"};

}  // namespace

namespace objects {

extern constexpr Object slb_pop3_proxy = checked(logOnlyStatistics("qbrevand_slb_pop3_proxy", kClient, "SlbPop3Proxy",
                                                                   Received::FormattedData, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
