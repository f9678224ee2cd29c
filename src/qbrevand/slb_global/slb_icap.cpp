// qbrevand_slb_icap: which counter groups the appliance samples for icap.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// SamplingOnly is only declared in slb_statistics.h, so this constant expression can refer to it
// but not read its contents; the table behind it is defined in slb_statistics.cpp.
constexpr Record Envelope({BlockOf("icap", SamplingOnly)});

// The read path equals the post path, with no trailing slash, whereas slb_icap_http reads from a
// path that ends in one.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/icap", .read = "slb/icap"},
                               .envelope = &Envelope,
                               .name = "SlbIcap"};

}  // namespace

namespace objects {

extern constexpr Object slb_icap =
    checked(logOnlyStatistics("qbrevand_slb_icap", kClient, "SlbIcap", Received::V, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
