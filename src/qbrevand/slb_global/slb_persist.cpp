// qbrevand_slb_persist: which counter groups the appliance samples for persist.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Envelope({BlockOf("persist", SamplingOnly)});

// The name has a lower-case p, so the log lines read PostSlbpersist and GetSlbpersist; a search
// for "SlbPersist" that minds case does not find them.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/persist", .read = "slb/persist/"},
                               .envelope = &Envelope,
                               .name = "Slbpersist"};

}  // namespace

namespace objects {

// The stem repeats the spelling of kClient.name but is a separate argument, so a rename has to
// touch both.
extern constexpr Object slb_persist = checked(
    logOnlyStatistics("qbrevand_slb_persist", kClient, "Slbpersist", Received::FormattedData, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
