// qbrevand_slb_svm_source_nat: the source-NAT pool of the SVM, once per
// appliance. An appliance that does not answer leaves it in place.
//
// The SVM source-NAT pool: record and client operations (log-only style).
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record SvmSourceNatInstance({{"pool", Text}});

constexpr Record SvmSourceNat({BlockOf("svm-source-nat", SvmSourceNatInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/svm-source-nat", .read = "slb/svm-source-nat/"},
                               .envelope = &SvmSourceNat,
                               .name = "SlbSvmSourceNat"};

}  // namespace

namespace objects {

extern constexpr Object slb_svm_source_nat = checked({
    .type = "qbrevand_slb_svm_source_nat",
    .role = Role::Settings,
    .client = &kClient,
    .trace = settingsStemTrace("SlbSvmSourceNat", "resourceSlbSvmSourceNat"),
    .missing = Missing::Keep,
});

}  // namespace objects
}  // namespace qbrevand
