// qbrevand_slb_svm_source_nat: the source-NAT pool of the SVM, once per
// appliance. An appliance that does not answer leaves it in place.
#include "qbrevand_client/slb_global/slb_svm_source_nat.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

constexpr Object kSvmSourceNat{
    .type = "qbrevand_slb_svm_source_nat",
    .role = Role::Settings,
    .client = &qbrevand_client::SlbSvmSourceNatClient,
    .trace = settingsStemTrace("SlbSvmSourceNat", "resourceSlbSvmSourceNat"),
    .missing = Missing::Keep,
};

}  // namespace

const Object& resourceSlbSvmSourceNat() { return kSvmSourceNat; }

}  // namespace qbrevand
