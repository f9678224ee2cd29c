// qbrevand_slb_template_port: a port template, keyed by its name.
#include "qbrevand/engine.h"
#include "qbrevand_client/SlbTemplatePort.h"

namespace qbrevand {
namespace {

// The log texts say TemplatePort without the Slb prefix that the server and proxy templates use,
// so a search for SlbTemplatePort finds none of them. They are plain literals: renaming the
// function below leaves them as they are.
const Object kTemplatePort{
    .type = "qbrevand_slb_template_port",
    .kind = Kind::Keyed,
    .key = "name",
    .client = &qbrevand_client::SlbTemplatePortClient,
    .create = {"[INFO] Creating TemplatePort (Inside resourceTemplatePortCreate) "},
    .createConverted = {"[INFO] received formatted data from method data to TemplatePort --"},
    .read = {"[INFO] Reading TemplatePort (Inside resourceTemplatePortRead)"},
    .fetching = direct("[INFO] Fetching service Read", Arg::Id),
    .notFound = item("[INFO] No data found ", Arg::Id),
    .update = {"[INFO] Modifying TemplatePort   (Inside resourceTemplatePortUpdate) "},
    .updateConverted = {"[INFO] received formatted data from method data to TemplatePort "},
    .del = item("[INFO] Deleting instance (Inside resourceTemplatePortDelete) ", Arg::Id),
};

}  // namespace

// Passes the descriptor on unchanged, so the key and log lines are altered there, not here.
tfkit::Resource resourceTemplatePort() { return resource(kTemplatePort); }

}  // namespace qbrevand
