// The FIX template: records and client operations (log-only style). Its
// record is its own, apart from the FIX statistics object's under "slb/fix".
#include "qbrevand_client/SlbTemplateFix.h"

namespace qbrevand_client {
namespace {

const RecordType TagSwitching{
    {"service-group", Text},
    {"equals", Text},
    {"switching-type", Text},
};

const RecordType FixInstance{
    {"logging", Text},
    {"name", Text, Key},
    ListOf("tag-switching", TagSwitching),
    {"user-tag", Text},
    {"insert-client-ip", Int},
    {"uuid", Text, Unread},
};

const RecordType Fix{BlockOf("fix", FixInstance)};

}  // namespace

const ObjectClient SlbTemplateFixClient{
    .style = Style::LogOnly,
    .path = "slb/template/fix",
    .envelope = &Fix,
    .name = "TemplateFix"};

}  // namespace qbrevand_client
