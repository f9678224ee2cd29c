// qbrevand_slb_mlb: which counter groups the appliance samples for mlb.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Envelope({BlockOf("mlb", SamplingOnly)});

constexpr ObjectClient kClient{
    .style = Style::LogOnly, .urls = {.post = "slb/mlb", .read = "slb/mlb/"}, .envelope = &Envelope, .name = "SlbMlb"};

}  // namespace

namespace objects {

extern constexpr Object slb_mlb =
    checked(logOnlyStatistics("qbrevand_slb_mlb", kClient, "SlbMlb", Received::V, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
