// qbrevand_slb_template_dynamic_service: a dynamic-service template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_dynamic_service.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateDynamicService{
    .type = "qbrevand_slb_template_dynamic_service",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateDynamicServiceClient,
    .trace = stemTrace("SlbTemplateDynamicService", "resourceSlbTemplateDynamicService"),
};

}  // namespace

const Object& resourceSlbTemplateDynamicService() { return kSlbTemplateDynamicService; }

}  // namespace qbrevand
