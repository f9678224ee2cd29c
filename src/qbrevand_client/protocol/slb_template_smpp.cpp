// The SMPP template: record and client operations (echoing style). The
// password is masked in everything printed or logged, raw replies included.
#include "qbrevand_client/protocol/slb_template_smpp.h"

namespace qbrevand_client {
namespace {

// The appliance expects every member of this record in each body, so zeros
// and empty texts go out as they are.
constexpr Record SmppInstance(
    {
        {"name", Text, Key},
        {"server-enquire-link", Int},
        {"server-selection-per-request", Int},
        {"client-enquire-link", Int},
        {"user-tag", Text},
        {"server-enquire-link-val", Int},
        {"user", Text},
        {"password", Text, Sensitive},
        {"uuid", Text},
    },
    /*sendAll=*/true);

constexpr Record Smpp({BlockOf("smpp", SmppInstance)});

}  // namespace

constexpr ObjectClient SlbTemplateSmppClient{.style = Style::Echoing,
                                             .urls = {.post = "slb/template/smpp", .item = "slb/template/smpp/{name}"},
                                             .envelope = &Smpp,
                                             .name = "Smpp"};

}  // namespace qbrevand_client
