// qbrevand_slb_ssl_cert_revoke: which counter groups the appliance samples for ssl_cert_revoke.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    logOnlyStatistics("qbrevand_slb_ssl_cert_revoke", qbrevand_client::SlbSSLCertRevokeClient, "SlbSSLCertRevoke",
                      Received::V, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbSSLCertRevoke() { return kStatistics; }

}  // namespace qbrevand
