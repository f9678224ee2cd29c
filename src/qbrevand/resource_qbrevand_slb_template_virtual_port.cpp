// qbrevand_slb_template_virtual_port: a virtual-port template, keyed by its name.
#include "qbrevand/engine.h"
#include "qbrevand_client/SlbTemplateVirtualPort.h"

namespace qbrevand {
namespace {

// Designated initialisers must follow the order in which the members are declared, so a new log
// line has to go in its declared place or the file will not compile. The delete text is called
// .del because delete is a reserved word in C++.
const Object kSlbTemplateVirtualPort{
    .type = "qbrevand_slb_template_virtual_port",
    .kind = Kind::Keyed,
    .key = "name",
    .client = &qbrevand_client::SlbTemplateVirtualPortClient,
    .create = {"[INFO] Creating SlbTemplateVirtualPort (Inside resourceSlbTemplateVirtualPortCreate) "},
    .createConverted = {"[INFO] received formatted data from method data to SlbTemplateVirtualPort --"},
    .read = {"[INFO] Reading SlbTemplateVirtualPort (Inside resourceSlbTemplateVirtualPortRead)"},
    .fetching = direct("[INFO] Fetching service Read", Arg::Id),
    .notFound = item("[INFO] No data found ", Arg::Id),
    .update = {"[INFO] Modifying SlbTemplateVirtualPort   (Inside resourceSlbTemplateVirtualPortUpdate) "},
    .updateConverted = {"[INFO] received formatted data from method data to SlbTemplateVirtualPort "},
    .del = item("[INFO] Deleting instance (Inside resourceSlbTemplateVirtualPortDelete) ", Arg::Id),
};

}  // namespace

// Only this function is visible to other files; the descriptor stays private in the unnamed
// namespace.
tfkit::Resource resourceSlbTemplateVirtualPort() { return resource(kSlbTemplateVirtualPort); }

}  // namespace qbrevand
