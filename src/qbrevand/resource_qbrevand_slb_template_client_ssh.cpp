// qbrevand_slb_template_client_ssh: a client-side SSH template, keyed by its name.
#include "qbrevand/engine.h"
#include "qbrevand_client/SlbTemplateClientSsh.h"

namespace qbrevand {
namespace {

// Update names its converted record "V"; Create keeps the usual line.
Trace trace() {
  Trace t = stemTrace("TemplateClientSsh", "resourceTemplateClientSsh");
  t.updateConverted = {"[INFO] received V from method data to TemplateClientSsh "};
  return t;
}

const Object kSlbTemplateClientSsh{
    .type = "qbrevand_slb_template_client_ssh",
    .kind = Kind::Keyed,
    .key = "name",
    .client = &qbrevand_client::SlbTemplateClientSshClient,
    .trace = trace(),
};

}  // namespace

tfkit::Resource resourceTemplateClientSsh() { return resource(kSlbTemplateClientSsh); }

}  // namespace qbrevand
