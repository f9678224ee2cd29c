// The ICAP response-modification template: record and client operations
// (log-only style).
#include "qbrevand_client/ssl_app/slb_template_respmod_icap.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/ssl_app/slb_template_icap.h"

namespace qbrevand_client {
namespace {

// Derives the record at compile time from the shared ICAP fields, leaving out one key, then wraps
// it and binds it to a client. A field added to kIcapFields therefore shows up in both ICAP
// templates.
constexpr auto RespmodIcapInstance = withoutField(kIcapFields, "allowed-http-methods");
constexpr Record RespmodIcap({BlockOf("respmod-icap", RespmodIcapInstance)});

}  // namespace

constexpr ObjectClient SlbTemplateRespmodIcapClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/respmod-icap", .item = "slb/template/respmod-icap/{name}"},
    .envelope = &RespmodIcap,
    .name = "SlbTemplateRespmodIcap"};

}  // namespace qbrevand_client
