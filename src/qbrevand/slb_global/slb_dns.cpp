// qbrevand_slb_dns: which counter groups the appliance samples for dns.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    echoingSettings("qbrevand_slb_dns", qbrevand_client::SlbDNSClient, "dns", "resourceSlbDNS");

}  // namespace

const Object& resourceSlbDNS() { return kStatistics; }

}  // namespace qbrevand
