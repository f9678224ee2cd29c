// qbrevand_slb_proxy: which counter groups the appliance samples for proxy.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Envelope is in an unnamed namespace, so the same name in the sibling files does not clash with
// it at link time.
constexpr Record Envelope({BlockOf("proxy", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/proxy", .read = "slb/proxy/"},
                               .envelope = &Envelope,
                               .name = "SlbProxy"};

}  // namespace

namespace objects {

// kClient is handed over by name and has static storage, so a descriptor that refers to it stays
// valid for the whole run.
extern constexpr Object slb_proxy = checked(
    logOnlyStatistics("qbrevand_slb_proxy", kClient, "SlbProxy", Received::FormattedData, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
