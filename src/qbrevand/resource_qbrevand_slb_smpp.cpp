// qbrevand_slb_smpp: which counter groups the appliance samples for smpp.
#include "qbrevand/slb_global.h"
#include "qbrevand_client/SlbStatistics.h"

namespace qbrevand {
namespace {

const Object kStatistics =
    logOnlyStatistics("qbrevand_slb_smpp", qbrevand_client::SlbSmppClient, "SlbSmpp", "formatted data", Missing::Keep);

}  // namespace

const Object& resourceSlbSmpp() { return kStatistics; }

}  // namespace qbrevand
