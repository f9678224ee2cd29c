// qbrevand_slb_template_monitor: a monitor template, keyed by its number
// (attribute id2, "id" on the wire; the identifier is its decimal text).
#include "qbrevand/engine.h"
#include "qbrevand_client/SlbTemplateMonitor.h"

namespace qbrevand {
namespace {

const Object kSlbTemplateMonitor{
    .type = "qbrevand_slb_template_monitor",
    .kind = Kind::Keyed,
    .key = "id2",
    .client = &qbrevand_client::SlbTemplateMonitorClient,
    .create = {"[INFO] Creating SlbTemplateMonitor (Inside resourceSlbTemplateMonitorCreate) "},
    .createConverted = {"[INFO] received formatted data from method data to SlbTemplateMonitor --"},
    .read = {"[INFO] Reading SlbTemplateMonitor (Inside resourceSlbTemplateMonitorRead)"},
    .fetching = direct("[INFO] Fetching service Read", Arg::Id),
    .notFound = item("[INFO] No data found ", Arg::Id),
    .update = {"[INFO] Modifying SlbTemplateMonitor   (Inside resourceSlbTemplateMonitorUpdate) "},
    .updateConverted = {"[INFO] received formatted data from method data to SlbTemplateMonitor "},
    .del = item("[INFO] Deleting instance (Inside resourceSlbTemplateMonitorDelete) ", Arg::Id),
};

}  // namespace

tfkit::Resource resourceSlbTemplateMonitor() { return resource(kSlbTemplateMonitor); }

}  // namespace qbrevand
