// qbrevand_slb_smtp: which counter groups the appliance samples for smtp.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = logOnlyStatistics("qbrevand_slb_smtp", qbrevand_client::SlbSmtpClient, "SlbSmtp",
                                                 Received::FormattedData, Missing::Keep);

}  // namespace

const Object& resourceSlbSmtp() { return kStatistics; }

}  // namespace qbrevand
