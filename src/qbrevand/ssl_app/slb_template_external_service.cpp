// qbrevand_slb_template_external_service: an external-service template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_external_service.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateExternalService{
    .type = "qbrevand_slb_template_external_service",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateExternalServiceClient,
    .trace = stemTrace("SlbTemplateExternalService", "resourceSlbTemplateExternalService"),
};

}  // namespace

const Object& resourceSlbTemplateExternalService() { return kSlbTemplateExternalService; }

}  // namespace qbrevand
