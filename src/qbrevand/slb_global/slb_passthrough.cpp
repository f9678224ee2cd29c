// qbrevand_slb_passthrough: which counter groups the appliance samples for passthrough.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The key has to agree with the last segment of the paths in kClient; nothing here derives one
// from the other, so change them together.
constexpr Record Envelope({BlockOf("passthrough", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/passthrough", .read = "slb/passthrough/"},
                               .envelope = &Envelope,
                               .name = "SlbPassthrough"};

}  // namespace

namespace objects {

// Missing::Clear comes with a message of its own, the "No data found" text followed by the id,
// which the objects with Missing::ClearSilently leave out.
extern constexpr Object slb_passthrough =
    checked(logOnlyStatistics("qbrevand_slb_passthrough", kClient, "SlbPassthrough", Received::FormattedData,
                              Missing::Clear, direct("[INFO] No data found ", Arg::Id)));

}  // namespace objects
}  // namespace qbrevand
