// qbrevand_slb_template_cache: a cache template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_cache.h"
#include "qbrevand/engine.h"
#include "qbrevand/ssl_app/template_trace.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateCache{
    .type = "qbrevand_slb_template_cache",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateCacheClient,
    .trace = stemTraceReceivedV("SlbTemplateCache"),
};

}  // namespace

const Object& resourceSlbTemplateCache() { return kSlbTemplateCache; }

}  // namespace qbrevand
