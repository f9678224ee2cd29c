// qbrevand_slb_template_fix: a FIX template, keyed by its name.
//
// Its record is its own, apart from the FIX statistics object's under
// "slb/fix".
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record TagSwitching({
    {"service-group", Text},
    {"equals", Text},
    {"switching-type", Text},
});

constexpr Record FixInstance({
    {"logging", Text},
    {"name", Text, Key},
    ListOf("tag-switching", TagSwitching),
    {"user-tag", Text},
    {"insert-client-ip", Int},
    {"uuid", Text, Unread},
});

constexpr Record Fix({BlockOf("fix", FixInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/fix", .item = "slb/template/fix/{name}"},
                               .envelope = &Fix,
                               .name = "TemplateFix"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_fix = checked({
    .type = "qbrevand_slb_template_fix",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("TemplateFix", "resourceTemplateFix", Join::Item, Join::Direct),
});

}  // namespace objects
}  // namespace qbrevand
