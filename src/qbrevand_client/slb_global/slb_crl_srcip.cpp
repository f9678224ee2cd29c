// The crl_srcip statistics object: its sampling list (echoing style).
#include "qbrevand_client/slb_global/slb_statistics.h"

namespace qbrevand_client {
namespace {

constexpr Record Envelope({BlockOf("crl-srcip", SamplingWithUuid)});

}  // namespace

constexpr ObjectClient SlbCrlSrcipClient{.style = Style::Echoing,
                                         .urls = {.post = "slb/crl-srcip", .read = "slb/crl-srcip"},
                                         .envelope = &Envelope,
                                         .name = "SlbCrlSrcip"};

}  // namespace qbrevand_client
