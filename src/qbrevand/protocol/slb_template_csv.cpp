// qbrevand_slb_template_csv: a CSV template, keyed by its csv_name.
//
// It is named by `csv_name`; it has no `name`.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record MultipleFields({
    {"field", Int},
    {"csv-type", Text},
});

constexpr Record CSVInstance({
    {"uuid", Text, Unread},
    {"csv-name", Text, Key},
    {"user-tag", Text},
    {"ipv6-enable", Int},
    {"delim-num", Int},
    {"delim-char", Text},
    ListOf("multiple-fields", MultipleFields),
});

constexpr Record CSV({BlockOf("csv", CSVInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/csv", .item = "slb/template/csv/{csv_name}"},
                               .envelope = &CSV,
                               .name = "SlbTemplateCSV"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_csv = checked({
    .type = "qbrevand_slb_template_csv",
    .role = Role::Keyed,
    .key = {"csv_name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateCSV", "resourceSlbTemplateCSV", Join::Item, Join::Direct),
});

}  // namespace objects
}  // namespace qbrevand
