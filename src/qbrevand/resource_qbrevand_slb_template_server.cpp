// qbrevand_slb_template_server: a server template, keyed by its name.
#include "qbrevand/engine.h"
#include "qbrevand_client/SlbTemplateServer.h"

namespace qbrevand {
namespace {

// The fetching and not-found texts do not name the type. A server template and a port template
// both called web log the same line for these steps, and the read line before them is what tells
// the two apart. The create and update lines carry no identifier at all.
const Object kSlbTemplateServer{
    .type = "qbrevand_slb_template_server",
    .kind = Kind::Keyed,
    .key = "name",
    .client = &qbrevand_client::SlbTemplateServerClient,
    .create = {"[INFO] Creating SlbTemplateServer (Inside resourceSlbTemplateServerCreate) "},
    .createConverted = {"[INFO] received formatted data from method data to SlbTemplateServer --"},
    .read = {"[INFO] Reading SlbTemplateServer (Inside resourceSlbTemplateServerRead)"},
    .fetching = direct("[INFO] Fetching service Read", Arg::Id),
    .notFound = item("[INFO] No data found ", Arg::Id),
    .update = {"[INFO] Modifying SlbTemplateServer   (Inside resourceSlbTemplateServerUpdate) "},
    .updateConverted = {"[INFO] received formatted data from method data to SlbTemplateServer "},
    .del = item("[INFO] Deleting instance (Inside resourceSlbTemplateServerDelete) ", Arg::Id),
};

}  // namespace

// Each call returns a separate resource made from the one constant descriptor.
tfkit::Resource resourceSlbTemplateServer() { return resource(kSlbTemplateServer); }

}  // namespace qbrevand
