// qbrevand_slb_template_tcp_proxy: a TCP-proxy template, keyed by its name.
#include "qbrevand_client/slb_core/slb_template_tcp_proxy.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateTcpProxy{
    .type = "qbrevand_slb_template_tcp_proxy",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateTcpProxyClient,
    .trace = stemTrace("SlbTemplateTcpProxy", "resourceSlbTemplateTcpProxy"),
};

}  // namespace

const Object& resourceSlbTemplateTcpProxy() { return kSlbTemplateTcpProxy; }

}  // namespace qbrevand
