// qbrevand_slb_sip: which counter groups the appliance samples for sip.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Envelope({BlockOf("sip", SamplingOnly)});

constexpr ObjectClient kClient{
    .style = Style::LogOnly, .urls = {.post = "slb/sip", .read = "slb/sip/"}, .envelope = &Envelope, .name = "SlbSip"};

}  // namespace

namespace objects {

extern constexpr Object slb_sip =
    checked(logOnlyStatistics("qbrevand_slb_sip", kClient, "SlbSip", Received::FormattedData, Missing::Clear,
                              direct("[INFO] No Slb Sip found", Arg::Id)));

}  // namespace objects
}  // namespace qbrevand
