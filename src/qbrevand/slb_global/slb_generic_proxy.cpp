// qbrevand_slb_generic_proxy: which counter groups the appliance samples for generic_proxy.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Nests the shared sampling record under "generic-proxy" and hands it, through the client, to an
// echoing settings descriptor.
constexpr Record Envelope({BlockOf("generic-proxy", SamplingWithUuid)});

// The client holds the address of Envelope, so the record must be a namespace-scope constant for
// that address to be usable at compile time.
constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/generic-proxy", .read = "slb/generic-proxy"},
                               .envelope = &Envelope,
                               .name = "SlbGenericProxy"};

}  // namespace

namespace objects {

extern constexpr Object slb_generic_proxy =
    checked(echoingSettings("qbrevand_slb_generic_proxy", kClient, "generic-proxy", "resourceSlbGenericProxy"));

}  // namespace objects
}  // namespace qbrevand
