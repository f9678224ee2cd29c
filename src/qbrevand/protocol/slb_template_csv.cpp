// qbrevand_slb_template_csv: a CSV template, keyed by its csv_name.
#include "qbrevand_client/protocol/slb_template_csv.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateCSV{
    .type = "qbrevand_slb_template_csv",
    .role = Role::Keyed,
    .key = {"csv_name"},
    .client = &qbrevand_client::SlbTemplateCSVClient,
    .trace = stemTrace("SlbTemplateCSV", "resourceSlbTemplateCSV", Join::Item, Join::Direct),
};

}  // namespace

const Object& resourceSlbTemplateCSV() { return kSlbTemplateCSV; }

}  // namespace qbrevand
