// qbrevand_slb_smtp: which counter groups the appliance samples for smtp.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Only the key is particular to this feature; the fields below it come from the shared
// SamplingOnly record.
constexpr Record Envelope({BlockOf("smtp", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/smtp", .read = "slb/smtp/"},
                               .envelope = &Envelope,
                               .name = "SlbSmtp"};

}  // namespace

namespace objects {

// With Missing::Keep an unanswered read leaves the object as it was, whereas slb_proxy uses
// Missing::ClearSilently.
extern constexpr Object slb_smtp =
    checked(logOnlyStatistics("qbrevand_slb_smtp", kClient, "SlbSmtp", Received::FormattedData, Missing::Keep));

}  // namespace objects
}  // namespace qbrevand
