// The ICAP request-modification template: record and client operations
// (log-only style). Its response-modification twin shares the record but
// for "allowed-http-methods".
#include "qbrevand_client/ssl_app/slb_template_reqmod_icap.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/ssl_app/slb_template_icap.h"

namespace qbrevand_client {
namespace {

constexpr Record ReqmodIcapInstance(kIcapFields);
constexpr Record ReqmodIcap({BlockOf("reqmod-icap", ReqmodIcapInstance)});

}  // namespace

constexpr ObjectClient SlbTemplateReqmodIcapClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/reqmod-icap", .item = "slb/template/reqmod-icap/{name}"},
    .envelope = &ReqmodIcap,
    .name = "SlbTemplateReqmodIcap"};

}  // namespace qbrevand_client
