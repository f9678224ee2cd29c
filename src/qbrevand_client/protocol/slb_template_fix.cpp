// The FIX template: records and client operations (log-only style). Its
// record is its own, apart from the FIX statistics object's under "slb/fix".
#include "qbrevand_client/protocol/slb_template_fix.h"

namespace qbrevand_client {
namespace {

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

}  // namespace

constexpr ObjectClient SlbTemplateFixClient{.style = Style::LogOnly,
                                            .urls = {.post = "slb/template/fix", .item = "slb/template/fix/{name}"},
                                            .envelope = &Fix,
                                            .name = "TemplateFix"};

}  // namespace qbrevand_client
