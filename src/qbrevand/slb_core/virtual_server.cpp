// qbrevand_virtual_server: a virtual server with its ports, keyed by its name.
#include "qbrevand_client/slb_core/virtual_server.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kVirtualServer{
    .type = "qbrevand_virtual_server",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::VirtualServerClient,
    .trace =
        {
            .create = direct("[INFO] Creating virtual server   (Inside resourceVirtualServerCreate    ", Arg::Key),
            .createConverted = direct("[INFO] received formatted data from method data to vs --", Arg::RecNameUuid),
            .read = {"[INFO] Reading virtual server (Inside resourceVirtualServerRead)"},
            .fetching = direct("[INFO] Fetching virtual server Read", Arg::Id),
            .notFound = direct("[INFO] No virtual server found ", Arg::Id),
            .update = direct("[INFO] Modifying virtual server   (Inside resourceVirtualServerUpdate    ", Arg::Key),
            .updateConverted = direct("[INFO] received formatted data from method data to vs --", Arg::RecNameUuid),
            .del = direct("[INFO] Deleting virtual server (Inside resourceVirtualServerDelete) ", Arg::Id),
        },
    // Delete says what it is about to do before it knows whether it can.
    .deleteBeforeHostCheck = true,
    .deleteFailure = {.subject = "Virtual Server"},
};

}  // namespace

const Object& resourceVirtualServer() { return kVirtualServer; }

}  // namespace qbrevand
