// qbrevand_slb_template_tcp: a TCP template, keyed by its name.
#include "qbrevand_client/slb_core/slb_template_tcp.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kTcp{
    .type = "qbrevand_slb_template_tcp",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateTcpClient,
    .trace =
        {
            .create = direct("[INFO] Creating tcp (Inside resourceTcpCreate    ", Arg::Key),
            .read = {"[INFO] Reading tcp (Inside resourceTcpRead)"},
            .fetching = direct("[INFO] Fetching tcp Read", Arg::Id),
            .notFound = item("[INFO] No tcp found ", Arg::Id),
            .update = direct("[INFO] Modifying tcp (Inside resourceTcpUpdate    ", Arg::Key),
            .del = direct("[INFO] Deleting tcp (Inside resourceTcpDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "tcp"},
};

}  // namespace

const Object& resourceSlbTemplateTcp() { return kTcp; }

}  // namespace qbrevand
