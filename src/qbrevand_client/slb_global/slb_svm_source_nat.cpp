// The SVM source-NAT pool: record and client operations (log-only style).
#include "qbrevand_client/slb_global/slb_svm_source_nat.h"

namespace qbrevand_client {
namespace {

constexpr Record SvmSourceNatInstance({{"pool", Text}});

constexpr Record SvmSourceNat({BlockOf("svm-source-nat", SvmSourceNatInstance)});

}  // namespace

constexpr ObjectClient SlbSvmSourceNatClient{.style = Style::LogOnly,
                                             .urls = {.post = "slb/svm-source-nat", .read = "slb/svm-source-nat/"},
                                             .envelope = &SvmSourceNat,
                                             .name = "SlbSvmSourceNat"};

}  // namespace qbrevand_client
