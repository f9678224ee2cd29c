// qbrevand_slb_ftp_proxy: which counter groups the appliance samples for ftp_proxy.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Wraps the shared sampling record under "ftp-proxy" and turns its client into an echoing settings
// object.
constexpr Record Envelope({BlockOf("ftp-proxy", SamplingWithUuid)});

// No item URL is given, as the object has no key to fill one; post and read use the same path.
constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/ftp-proxy", .read = "slb/ftp-proxy"},
                               .envelope = &Envelope,
                               .name = "SlbFTPProxy"};

}  // namespace

namespace objects {

extern constexpr Object slb_ftp_proxy =
    checked(echoingSettings("qbrevand_slb_ftp_proxy", kClient, "ftp-proxy", "resourceSlbFTPProxy"));

}  // namespace objects
}  // namespace qbrevand
