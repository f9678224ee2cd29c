// qbrevand_slb_http_proxy: which counter groups the appliance samples for http_proxy.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Wraps TwoCounterSamplingWithUuid, not the SamplingWithUuid record most sampling objects use,
// under "http-proxy" and exposes it as an echoing settings object.
constexpr Record Envelope({BlockOf("http-proxy", TwoCounterSamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/http-proxy", .read = "slb/http-proxy"},
                               .envelope = &Envelope,
                               .name = "SlbHttpProxy"};

}  // namespace

namespace objects {

// The callbacks prefix gets Create or Read appended in the log lines, giving for example
// resourceSlbHttpProxyRead.
extern constexpr Object slb_http_proxy =
    checked(echoingSettings("qbrevand_slb_http_proxy", kClient, "http-proxy", "resourceSlbHttpProxy"));

}  // namespace objects
}  // namespace qbrevand
