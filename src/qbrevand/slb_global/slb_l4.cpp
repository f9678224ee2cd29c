// qbrevand_slb_l4: which counter groups the appliance samples for l4.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Envelope({BlockOf("l4", SamplingOnly)});

// Its lines call the operations PostSlL4 and GetSlL4.
constexpr ObjectClient kClient{
    .style = Style::LogOnly, .urls = {.post = "slb/l4", .read = "slb/l4/"}, .envelope = &Envelope, .name = "SlL4"};

}  // namespace

namespace objects {

extern constexpr Object slb_l4 =
    checked(logOnlyStatistics("qbrevand_slb_l4", kClient, "SlL4", Received::V, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
