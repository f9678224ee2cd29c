// qbrevand_slb_template_cipher: a cipher template, keyed by its name.
#include "qbrevand/engine.h"
#include "qbrevand_client/SlbTemplateCipher.h"

namespace qbrevand {
namespace {

// Update names its converted record "V"; Create keeps the usual line.
Trace trace() {
  Trace t = stemTrace("TemplateCipher", "resourceTemplateCipher");
  t.updateConverted = {"[INFO] received V from method data to TemplateCipher "};
  return t;
}

const Object kSlbTemplateCipher{
    .type = "qbrevand_slb_template_cipher",
    .kind = Kind::Keyed,
    .key = "name",
    .client = &qbrevand_client::SlbTemplateCipherClient,
    .trace = trace(),
};

}  // namespace

tfkit::Resource resourceTemplateCipher() { return resource(kSlbTemplateCipher); }

}  // namespace qbrevand
