// The ICAP response-modification template: record and client operations
// (log-only style).
#include "qbrevand_client/SlbTemplateRespmodIcap.h"

#include "qbrevand_client/SlbTemplateIcap.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

const RecordType RespmodIcapInstance = icapRecord(false);
const RecordType RespmodIcap{BlockOf("respmod-icap", RespmodIcapInstance)};

}  // namespace

const ObjectClient SlbTemplateRespmodIcapClient{
    .style = Style::LogOnly,
    .path = "slb/template/respmod-icap",
    .envelope = &RespmodIcap,
    .name = "SlbTemplateRespmodIcap"};

}  // namespace qbrevand_client
