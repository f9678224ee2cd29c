// qbrevand_slb_common: the appliance-wide load-balancing settings, one record
// per appliance under the constant identifier "1".
#include "qbrevand_client/slb_global/slb_common.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

constexpr Object kCommon =
    echoingSettings("qbrevand_slb_common", qbrevand_client::SlbCommonClient, "common", "resourceSlbCommon");

}  // namespace

const Object& resourceSlbCommon() { return kCommon; }

}  // namespace qbrevand
