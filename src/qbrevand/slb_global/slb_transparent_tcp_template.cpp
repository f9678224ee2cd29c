// qbrevand_slb_transparent_tcp_template: a named transparent TCP template,
// posted once and afterwards only read.
#include "qbrevand_client/slb_global/slb_transparent_tcp_template.h"
#include "qbrevand/slb_global/slb_global.h"

namespace qbrevand {
namespace {

constexpr Object kTemplate =
    transparentTemplate("qbrevand_slb_transparent_tcp_template", qbrevand_client::SlbTransperentTcpTemplateClient,
                        "SlbTransperentTcpTemplate");

}  // namespace

const Object& resourceSlbTransperentTcpTemplate() { return kTemplate; }

}  // namespace qbrevand
