// qbrevand_slb_template_monitor: a monitor template, keyed by its number
// (attribute id2, "id" on the wire; the identifier is its decimal text).
#include "qbrevand_client/slb_core/slb_template_monitor.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateMonitor{
    .type = "qbrevand_slb_template_monitor",
    .role = Role::Keyed,
    .key = {"id2"},
    .client = &qbrevand_client::SlbTemplateMonitorClient,
    .trace = stemTrace("SlbTemplateMonitor", "resourceSlbTemplateMonitor"),
};

}  // namespace

const Object& resourceSlbTemplateMonitor() { return kSlbTemplateMonitor; }

}  // namespace qbrevand
