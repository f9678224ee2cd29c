// The CSV template: records and client operations (log-only style). It is
// named by `csv_name`; it has no `name`.
#include "qbrevand_client/protocol/slb_template_csv.h"

namespace qbrevand_client {
namespace {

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

}  // namespace

constexpr ObjectClient SlbTemplateCSVClient{.style = Style::LogOnly,
                                            .urls = {.post = "slb/template/csv", .item = "slb/template/csv/{csv_name}"},
                                            .envelope = &CSV,
                                            .name = "SlbTemplateCSV"};

}  // namespace qbrevand_client
