// qbrevand_slb_template_tcp_proxy: a TCP-proxy template, keyed by its name.
#include "qbrevand/engine.h"
#include "qbrevand_client/SlbTemplateTcpProxy.h"

namespace qbrevand {
namespace {

// The two converted lines differ only at the end: create closes with two dashes, update with a
// space. The update text also has three spaces before its bracket, so a log filter that matches
// whole lines must copy the spacing exactly.
const Object kSlbTemplateTcpProxy{
    .type = "qbrevand_slb_template_tcp_proxy",
    .kind = Kind::Keyed,
    .key = "name",
    .client = &qbrevand_client::SlbTemplateTcpProxyClient,
    .create = {"[INFO] Creating SlbTemplateTcpProxy (Inside resourceSlbTemplateTcpProxyCreate) "},
    .createConverted = {"[INFO] received formatted data from method data to SlbTemplateTcpProxy --"},
    .read = {"[INFO] Reading SlbTemplateTcpProxy (Inside resourceSlbTemplateTcpProxyRead)"},
    .fetching = direct("[INFO] Fetching service Read", Arg::Id),
    .notFound = item("[INFO] No data found ", Arg::Id),
    .update = {"[INFO] Modifying SlbTemplateTcpProxy   (Inside resourceSlbTemplateTcpProxyUpdate) "},
    .updateConverted = {"[INFO] received formatted data from method data to SlbTemplateTcpProxy "},
    .del = item("[INFO] Deleting instance (Inside resourceSlbTemplateTcpProxyDelete) ", Arg::Id),
};

}  // namespace

// The descriptor is passed as it stands, with no settings particular to TCP proxies added here.
tfkit::Resource resourceSlbTemplateTcpProxy() { return resource(kSlbTemplateTcpProxy); }

}  // namespace qbrevand
