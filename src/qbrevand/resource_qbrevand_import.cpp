// qbrevand_import: makes the appliance fetch a remote file, once, on create; named by
// that file, whose URL is shown without its user and password.
#include "qbrevand/engine.h"
#include "qbrevand_client/Import.h"

namespace qbrevand {
namespace {

const Object kImport{
    .type = "qbrevand_import",
    .kind = Kind::Settings,
    .key = "remote_file",
    .client = &qbrevand_client::ImportClient,
    .trace =
        {
            .create = {"[INFO] Creating Import (Inside resourceImportCreate)"},
            .read = {"[INFO] Reading Import (Inside resourceImportRead)"},
            .fetching = direct("[INFO] Fetching Import Read - ", Arg::Id),
            .notFound = {"[INFO] No Import found"},
        },
    .createBeforeHostCheck = true,
    .missing = Missing::Keep,
    .sendOnce = true,
    .failedCreateLeavesNothing = true,
};

}  // namespace

tfkit::Resource resourceImport() { return resource(kImport); }

}  // namespace qbrevand
