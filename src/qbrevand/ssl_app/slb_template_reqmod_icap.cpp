// qbrevand_slb_template_reqmod_icap: an ICAP request-modification template, keyed by its name.
//
// The ICAP request-modification template: record and client operations
// (log-only style). Its response-modification twin shares the record but
// for "allowed-http-methods".
#include "qbrevand/object.h"
#include "qbrevand/ssl_app/icap_records.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record ReqmodIcapInstance(kIcapFields);
constexpr Record ReqmodIcap({BlockOf("reqmod-icap", ReqmodIcapInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/reqmod-icap", .item = "slb/template/reqmod-icap/{name}"},
                               .envelope = &ReqmodIcap,
                               .name = "SlbTemplateReqmodIcap"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_reqmod_icap = checked({
    .type = "qbrevand_slb_template_reqmod_icap",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateReqmodIcap", "resourceSlbTemplateReqmodIcap"),
});

}  // namespace objects
}  // namespace qbrevand
