// qbrevand_slb_imapproxy: which counter groups the appliance samples for imapproxy.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_imapproxy", qbrevand_client::SlbImapproxyClient,
                                                 "SlbImapproxy", Received::V, Missing::ClearSilently);

}  // namespace

const Object& resourceSlbImapproxy() { return kStatistics; }

}  // namespace qbrevand
