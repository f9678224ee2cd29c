// A named IP prefix list and its rules (log-only style).
#include "qbrevand_client/network_system/ip_prefix_list.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// One rule of the list; the rules travel inside the prefix-list record and have no URL of their
// own here.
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

}  // namespace

// With no read template, Get falls back to the item URL that Put and Delete use: the name "a"
// gives "ip/prefix-list/a". The Post URL carries no name.
constexpr ObjectClient IpPrefixListClient{.style = Style::LogOnly,
                                          .urls = {.post = "ip/prefix-list", .item = "ip/prefix-list/{name}"},
                                          .envelope = &PrefixList,
                                          .name = "IpPrefixList"};

}  // namespace qbrevand_client
