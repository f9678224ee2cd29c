// qbrevand_slb_transparent_tcp_template: a named transparent TCP template,
// posted once and afterwards only read.
//
// The transparent TCP template: named entries that are posted once and then
// only read (log-only style). Its operations are spelled "Transperent"; its
// path and envelope key are not.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record TemplateName({{"name", Text, Key}});
constexpr Record TransperentTcpTemplate({BlockOf("transparent-tcp-template", TemplateName)});

constexpr ObjectClient kClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/transparent-tcp-template", .item = "slb/transparent-tcp-template/{name}"},
    .envelope = &TransperentTcpTemplate,
    .name = "SlbTransperentTcpTemplate"};

}  // namespace

namespace objects {

extern constexpr Object slb_transparent_tcp_template =
    checked(transparentTemplate("qbrevand_slb_transparent_tcp_template", kClient, "SlbTransperentTcpTemplate"));

}  // namespace objects
}  // namespace qbrevand
