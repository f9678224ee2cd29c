// The transparent TCP template: named entries that are posted once and then
// only read (log-only style). Its operations are spelled "Transperent"; its
// path and envelope key are not.
#include "qbrevand_client/slb_global/slb_transparent_tcp_template.h"

namespace qbrevand_client {
namespace {

constexpr Record TemplateName({{"name", Text, Key}});
constexpr Record TransperentTcpTemplate({BlockOf("transparent-tcp-template", TemplateName)});

}  // namespace

constexpr ObjectClient SlbTransperentTcpTemplateClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/transparent-tcp-template", .item = "slb/transparent-tcp-template/{name}"},
    .envelope = &TransperentTcpTemplate,
    .name = "SlbTransperentTcpTemplate"};

}  // namespace qbrevand_client
