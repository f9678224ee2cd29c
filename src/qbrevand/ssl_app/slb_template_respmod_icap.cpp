// qbrevand_slb_template_respmod_icap: an ICAP response-modification template, keyed by its name.
//
// The ICAP response-modification template: record and client operations
// (log-only style).
#include "qbrevand/object.h"
#include "qbrevand/ssl_app/icap_records.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr auto RespmodIcapTable = withoutField(kIcapFields, "allowed-http-methods");
constexpr RecordType RespmodIcapInstance{RespmodIcapTable};
constexpr Record RespmodIcap({BlockOf("respmod-icap", RespmodIcapInstance)});

constexpr ObjectClient kClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/respmod-icap", .item = "slb/template/respmod-icap/{name}"},
    .envelope = &RespmodIcap,
    .name = "SlbTemplateRespmodIcap"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_respmod_icap = checked({
    .type = "qbrevand_slb_template_respmod_icap",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateRespmodIcap", "resourceSlbTemplateRespmodIcap"),
});

}  // namespace objects
}  // namespace qbrevand
