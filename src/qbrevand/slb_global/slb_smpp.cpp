// qbrevand_slb_smpp: which counter groups the appliance samples for smpp.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The counter list is shared with the other log-only objects, so a change to SamplingOnly changes
// this object's fields as well.
constexpr Record Envelope({BlockOf("smpp", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/smpp", .read = "slb/smpp/"},
                               .envelope = &Envelope,
                               .name = "SlbSmpp"};

}  // namespace

namespace objects {

// Missing::Keep leaves the object in place when the appliance does not answer, so a failed read
// does not drop it.
extern constexpr Object slb_smpp =
    checked(logOnlyStatistics("qbrevand_slb_smpp", kClient, "SlbSmpp", Received::FormattedData, Missing::Keep));

}  // namespace objects
}  // namespace qbrevand
