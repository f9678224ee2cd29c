// qbrevand_slb_template_virtual_server: a virtual-server template, keyed by its name.
#include "qbrevand/engine.h"
#include "qbrevand_client/SlbTemplateVirtualServer.h"

namespace qbrevand {
namespace {

// Fetching, not-found and delete are the lines that carry the identifier, which is the template's
// name. To follow one template through a log, start from these, since create and update name just
// the type. A search for SlbTemplateServer does not match this type's lines, as Virtual stands in
// between.
const Object kSlbTemplateVirtualServer{
    .type = "qbrevand_slb_template_virtual_server",
    .kind = Kind::Keyed,
    .key = "name",
    .client = &qbrevand_client::SlbTemplateVirtualServerClient,
    .create = {"[INFO] Creating SlbTemplateVirtualServer (Inside resourceSlbTemplateVirtualServerCreate) "},
    .createConverted = {"[INFO] received formatted data from method data to SlbTemplateVirtualServer --"},
    .read = {"[INFO] Reading SlbTemplateVirtualServer (Inside resourceSlbTemplateVirtualServerRead)"},
    .fetching = direct("[INFO] Fetching service Read", Arg::Id),
    .notFound = item("[INFO] No data found ", Arg::Id),
    .update = {"[INFO] Modifying SlbTemplateVirtualServer   (Inside resourceSlbTemplateVirtualServerUpdate) "},
    .updateConverted = {"[INFO] received formatted data from method data to SlbTemplateVirtualServer "},
    .del = item("[INFO] Deleting instance (Inside resourceSlbTemplateVirtualServerDelete) ", Arg::Id),
};

}  // namespace

// Hands out the resource while the descriptor itself stays constant.
tfkit::Resource resourceSlbTemplateVirtualServer() { return resource(kSlbTemplateVirtualServer); }

}  // namespace qbrevand
