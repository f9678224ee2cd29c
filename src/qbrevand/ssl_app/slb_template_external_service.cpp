// qbrevand_slb_template_external_service: an external-service template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes an external-service template as nested constant records: two item records feed the
// lists of the instance, which the envelope wraps for the client and the exported object. The item
// records must come first, since the instance's initializer uses them.
constexpr Record RequestHeaderForwardList({{"request-header-forward", Text}});
// The address and its mask are separate texts within one entry, so each bypass range keeps its own
// pair.
constexpr Record BypassIPCfg1({
    {"mask", Text},
    {"bypass-ip", Text},
});

// The "shared-partition-" fields are numbers, while the similarly named
// "template-tcp-proxy-shared" and "template-persist-source-ip-shared" are texts; swapping them
// would give the wrong kind.
constexpr Record ExternalServiceInstance({
    {"name", Text, Key},
    {"shared-partition-persist-source-ip-template", Int},
    {"type", Text},
    {"source-ip", Text},
    ListOf("request-header-forward-list", RequestHeaderForwardList),
    {"template-tcp-proxy-shared", Text},
    {"user-tag", Text},
    {"shared-partition-tcp-proxy-template", Int},
    {"action", Text},
    {"service-group", Text},
    {"failure-action", Text},
    {"timeout", Int},
    {"tcp-proxy", Text},
    {"template-persist-source-ip-shared", Text},
    ListOf("bypass-ip-cfg", BypassIPCfg1),
    {"uuid", Text, Unread},
});

constexpr Record ExternalService({BlockOf("external-service", ExternalServiceInstance)});

constexpr ObjectClient kClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/external-service", .item = "slb/template/external-service/{name}"},
    .envelope = &ExternalService,
    .name = "SlbTemplateExternalService"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_external_service = checked({
    .type = "qbrevand_slb_template_external_service",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateExternalService", "resourceSlbTemplateExternalService"),
});

}  // namespace objects
}  // namespace qbrevand
