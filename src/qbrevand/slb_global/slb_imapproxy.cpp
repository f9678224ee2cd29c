// qbrevand_slb_imapproxy: which counter groups the appliance samples for imapproxy.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Envelope({BlockOf("imapproxy", SamplingOnly)});

// Its lines call the operations PostSlbImap-proxy and GetSlbImap-proxy.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/imap-proxy", .read = "slb/imap-proxy/"},
                               .envelope = &Envelope,
                               .name = "SlbImap-proxy"};

}  // namespace

namespace objects {

extern constexpr Object slb_imapproxy =
    checked(logOnlyStatistics("qbrevand_slb_imapproxy", kClient, "SlbImapproxy", Received::V, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
