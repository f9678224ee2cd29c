// qbrevand_slb_hw_compress: which counter groups the appliance samples for hw_compress.
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

constexpr Object kStatistics = echoingSettings("qbrevand_slb_hw_compress", qbrevand_client::SlbHwCompressClient,
                                               "hw-compress", "resourceSlbHwCompress");

}  // namespace

const Object& resourceSlbHwCompress() { return kStatistics; }

}  // namespace qbrevand
