// qbrevand_slb_fast_http_proxy: which counter groups the appliance samples for fast_http_proxy.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Wraps a sampling record under "fast-http-proxy" and exposes it as an echoing settings object. It
// uses TwoCounterSamplingWithUuid, as http-proxy does, where the other sampling objects here use
// SamplingWithUuid.
constexpr Record Envelope({BlockOf("fast-http-proxy", TwoCounterSamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/fast-http-proxy", .read = "slb/fast-http-proxy"},
                               .envelope = &Envelope,
                               .name = "SlbFastHttpProxy"};

}  // namespace

namespace objects {

// The descriptor keeps only the address of kClient, so kClient must have static storage.
extern constexpr Object slb_fast_http_proxy =
    checked(echoingSettings("qbrevand_slb_fast_http_proxy", kClient, "fast-http-proxy", "resourceSlbFastHttpProxy"));

}  // namespace objects
}  // namespace qbrevand
