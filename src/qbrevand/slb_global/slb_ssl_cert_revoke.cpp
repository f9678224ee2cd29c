// qbrevand_slb_ssl_cert_revoke: which counter groups the appliance samples for ssl_cert_revoke.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Envelope({BlockOf("ssl-cert-revoke", SamplingOnly)});

// SSL is in capitals in the name, so the log lines name PostSlbSSLCertRevoke and
// GetSlbSSLCertRevoke.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/ssl-cert-revoke", .read = "slb/ssl-cert-revoke/"},
                               .envelope = &Envelope,
                               .name = "SlbSSLCertRevoke"};

}  // namespace

namespace objects {

// Received::V is chosen here, while neighbours such as slb_smtp pass Received::FormattedData; the
// choice is made per object, so check it when copying a descriptor.
extern constexpr Object slb_ssl_cert_revoke = checked(logOnlyStatistics(
    "qbrevand_slb_ssl_cert_revoke", kClient, "SlbSSLCertRevoke", Received::V, Missing::ClearSilently));

}  // namespace objects
}  // namespace qbrevand
