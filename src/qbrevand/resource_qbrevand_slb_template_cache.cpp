// qbrevand_slb_template_cache: a cache template, keyed by its name.
#include "qbrevand/engine.h"
#include "qbrevand_client/SlbTemplateCache.h"

namespace qbrevand {
namespace {

// Update names its converted record "V"; Create keeps the usual line.
Trace trace() {
  Trace t = stemTrace("SlbTemplateCache", "resourceSlbTemplateCache");
  t.updateConverted = {"[INFO] received V from method data to SlbTemplateCache "};
  return t;
}

const Object kSlbTemplateCache{
    .type = "qbrevand_slb_template_cache",
    .kind = Kind::Keyed,
    .key = "name",
    .client = &qbrevand_client::SlbTemplateCacheClient,
    .trace = trace(),
};

}  // namespace

tfkit::Resource resourceSlbTemplateCache() { return resource(kSlbTemplateCache); }

}  // namespace qbrevand
