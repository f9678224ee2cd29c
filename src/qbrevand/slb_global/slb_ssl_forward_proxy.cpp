// qbrevand_slb_ssl_forward_proxy: which counter groups the appliance samples for ssl_forward_proxy.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The envelope refers to the shared record and does not copy its field list here, so fields are
// added in slb_statistics.cpp.
constexpr Record Envelope({BlockOf("ssl-forward-proxy", SamplingOnly)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/ssl-forward-proxy", .read = "slb/ssl-forward-proxy/"},
                               .envelope = &Envelope,
                               .name = "SlbSSLForwardProxy"};

}  // namespace

namespace objects {

// The stem keeps the capitals of kClient.name. Both are plain strings, and nothing in this file
// compares them, so a mismatch would show up only in the log text.
extern constexpr Object slb_ssl_forward_proxy = checked(logOnlyStatistics(
    "qbrevand_slb_ssl_forward_proxy", kClient, "SlbSSLForwardProxy", Received::V, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
