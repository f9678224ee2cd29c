// qbrevand_slb_template_smpp: an SMPP template, keyed by its name.
//
// The password is masked in everything printed or logged, raw replies included.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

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

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/template/smpp", .item = "slb/template/smpp/{name}"},
                               .envelope = &Smpp,
                               .name = "Smpp"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_smpp = checked({
    .type = "qbrevand_slb_template_smpp",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace =
        {
            .create = direct("[INFO] Creating smpp (Inside resourceSmppCreate    ", Arg::Key),
            .read = {"[INFO] Reading smpp (Inside resourceSmppRead)"},
            .fetching = direct("[INFO] Fetching smppp Read", Arg::Id),
            .notFound = direct("[INFO] No smpp found ", Arg::Id),
            .update = direct("[INFO] Modifying smpp (Inside resourceSmppUpdate    ", Arg::Key),
            .del = direct("[INFO] Deleting smpp (Inside resourceSmppDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "smpp"},
});

}  // namespace objects
}  // namespace qbrevand
