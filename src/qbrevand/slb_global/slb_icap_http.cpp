// qbrevand_slb_icap_http: which counter groups the appliance samples for icap_http.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The envelope key is spelled with an underscore, as both paths below are; slb_pop3_proxy has a
// hyphen in the same places, so the spelling can't be derived from the type name.
constexpr Record Envelope({BlockOf("icap_http", SamplingOnly)});

// The name goes into the operation names in the log lines, which gives PostSlbIcapHTTP and
// GetSlbIcapHTTP.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/icap_http", .read = "slb/icap_http/"},
                               .envelope = &Envelope,
                               .name = "SlbIcapHTTP"};

}  // namespace

namespace objects {

extern constexpr Object slb_icap_http =
    checked(logOnlyStatistics("qbrevand_slb_icap_http", kClient, "SlbIcapHTTP", Received::V, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
