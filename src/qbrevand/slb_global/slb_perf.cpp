// qbrevand_slb_perf: which counter groups the appliance samples for perf.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// SamplingOnly holds the one list "sampling-enable" and no "uuid", so this object has no field for
// an identifier in its envelope.
constexpr Record Envelope({BlockOf("perf", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/perf", .read = "slb/perf/"},
                               .envelope = &Envelope,
                               .name = "SlbPerf"};

}  // namespace

namespace objects {

// The last argument is the line that goes with Missing::Clear; slb_passthrough uses the same text,
// so the id is what tells such lines apart.
extern constexpr Object slb_perf =
    checked(logOnlyStatistics("qbrevand_slb_perf", kClient, "SlbPerf", Received::FormattedData, Missing::Clear,
                              direct("[INFO] No data found ", Arg::Id)));

}  // namespace objects
}  // namespace qbrevand
