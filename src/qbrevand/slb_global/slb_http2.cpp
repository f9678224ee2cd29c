// qbrevand_slb_http2: which counter groups the appliance samples for http2.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Envelope({BlockOf("http2", SamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/http2", .read = "slb/http2"},
                               .envelope = &Envelope,
                               .name = "SlbHTTP2"};

}  // namespace

namespace objects {

extern constexpr Object slb_http2 =
    checked(echoingSettings("qbrevand_slb_http2", kClient, "HTTP2", "resourceSlbHTTP2"));

}  // namespace objects
}  // namespace qbrevand
