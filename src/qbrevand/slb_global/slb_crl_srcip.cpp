// qbrevand_slb_crl_srcip: which counter groups the appliance samples for crl_srcip.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics =
    echoingSettings("qbrevand_slb_crl_srcip", qbrevand_client::SlbCrlSrcipClient, "crl-srcip", "resourceSlbCrlSrcip");

}  // namespace

const Object& resourceSlbCrlSrcip() { return kStatistics; }

}  // namespace qbrevand
