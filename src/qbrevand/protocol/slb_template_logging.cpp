// qbrevand_slb_template_logging: a logging template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes a keyed resource with a flat record: no blocks or lists, just texts and integers
// beside the key. The envelope and URLs go into kClient, and the descriptor adds log wording of
// its own in place of stemTrace. checked() ties these together at compile time, so a key that
// matches no field stops the build.
constexpr Record LoggingInstance({
    {"pool-shared", Text},
    {"name", Text, Key},
    {"format", Text},
    {"auto", Text},
    {"keep-end", Int},
    {"local-logging", Int},
    {"mask", Text},
    {"template-tcp-proxy-shared", Text},
    {"shared-partition-tcp-proxy-template", Int},
    {"keep-start", Int},
    {"service-group", Text},
    {"pcre-mask", Text},
    {"user-tag", Text},
    {"tcp-proxy", Text},
    {"shared-partition-pool", Int},
    {"pool", Text},
    {"uuid", Text, Unread},
});

constexpr Record Logging({BlockOf("logging", LoggingInstance)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/template/logging", .item = "slb/template/logging/{name}"},
                               .envelope = &Logging,
                               .name = "Logging"};

}  // namespace

namespace objects {

// The texts hold no {word} or {callbacks}, so both stay unset, and the two converted lines are
// left empty, which means they are not written. Item puts a blank after a text that already ends
// in one, so the not-found line has two before the identifier. A failed delete names "Logging"
// instead of the default "resource instance".
extern constexpr Object slb_template_logging = checked({
    .type = "qbrevand_slb_template_logging",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace =
        {
            .create = direct("[INFO] Creating Logging (Inside resourceLoggingCreate    ", Arg::Key),
            .read = {"[INFO] Reading Logging (Inside resourcLoggingRead)"},
            .fetching = direct("[INFO] Fetching Logging Read", Arg::Id),
            .notFound = item("[INFO] No Logging found ", Arg::Id),
            .update = direct("[INFO] Modifying Logging (Inside resourceLoggingUpdate    ", Arg::Key),
            .del = item("[INFO] Deleting Logging (Inside resourceLoggingDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "Logging"},
});

}  // namespace objects
}  // namespace qbrevand
