// qbrevand_slb_template_udp: a UDP template, keyed by its name.
#include "qbrevand_client/slb_core/slb_template_udp.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kUdp{
    .type = "qbrevand_slb_template_udp",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateUdpClient,
    .trace =
        {
            .create = direct("[INFO] Creating udp (Inside resourceUdpCreate    ", Arg::Key),
            .read = {"[INFO] Reading udp (Inside resourceUdpRead)"},
            .fetching = direct("[INFO] Fetching udp Read", Arg::Id),
            .notFound = item("[INFO] No udp found ", Arg::Id),
            .update = direct("[INFO] Modifying udp (Inside resourceUdpUpdate    ", Arg::Key),
            .del = direct("[INFO] Deleting udp (Inside resourceUdpDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "udp"},
};

}  // namespace

const Object& resourceSlbTemplateUdp() { return kUdp; }

}  // namespace qbrevand
