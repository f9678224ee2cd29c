// qbrevand_ip_prefix_list: a named IP prefix list, created once under its name.
//
// A named IP prefix list and its rules (log-only style).
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The request body is built from the inside out: the rules form a list inside the named record,
// and that record sits under the single "prefix-list" member of the envelope. kClient ties the
// envelope to its URLs, and the descriptor at the end ties the client to a role, a key and its log
// lines.
constexpr Record Rules({
    {"le", Int},
    {"description", Text},
    {"seq", Int},
    {"ipaddr", Text},
    {"ge", Int},
    {"action", Text},
    {"any", Int},
});

constexpr Record PrefixListInstance({
    ListOf("rules", Rules),
    {"name", Text, Key},
    {"uuid", Text, Unread},
});

constexpr Record PrefixList({BlockOf("prefix-list", PrefixListInstance)});

// The placeholder takes the list's name, so a list named "lan" is posted to ip/prefix-list and
// then addressed at ip/prefix-list/lan.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ip/prefix-list", .item = "ip/prefix-list/{name}"},
                               .envelope = &PrefixList,
                               .name = "IpPrefixList"};

}  // namespace

namespace objects {

// The trace has only create and read lines, in keeping with the create-only role. A read that
// finds nothing clears the identifier without logging, so no notFound line is given.
extern constexpr Object ip_prefix_list = checked({
    .type = "qbrevand_ip_prefix_list",
    .role = Role::CreateOnly,
    .key = {"name"},
    .client = &kClient,
    .trace =
        {
            .create = {"[INFO] Creating IpPrefixList (Inside resourceIpPrefixListCreate) "},
            .createConverted = {"[INFO] received V from method data to IpPrefixList --"},
            .read = {"[INFO] Reading IpPrefixList (Inside resourceIpPrefixListRead)"},
            .fetching = direct("[INFO] Fetching service Read", Arg::Id),
        },
    .missing = Missing::ClearSilently,
});

}  // namespace objects
}  // namespace qbrevand
