// qbrevand_import: makes the appliance fetch a remote file, once, on create; named by
// that file, whose URL is shown without its user and password.
#include "qbrevand_client/network_system/import.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

// Named by the file it fetches, which no URL of ours carries.
constexpr Object kImport = [] {
  Object o = keptSettings("qbrevand_import", qbrevand_client::ImportClient, "Import", "resourceImport");
  o.role = Role::Action;
  o.key = {"remote_file"};
  o.trace.fetching = direct("[INFO] Fetching Import Read - ", Arg::Id);
  return o;
}();

}  // namespace

const Object& resourceImport() { return kImport; }

}  // namespace qbrevand
