// qbrevand_server: a real server, keyed by its name.
#include "qbrevand_client/slb_core/server.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kServer{
    .type = "qbrevand_server",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::ServerClient,
    .trace =
        {
            .create = direct("[INFO] Creating Server (Inside resourceServerCreate    ", Arg::Key),
            .createConverted = direct("[INFO] received formatted data from method data to sg --", Arg::RecName),
            .read = {"[INFO] Reading Server (Inside resourceServerRead)"},
            .fetching = direct("[INFO] Fetching service Read", Arg::Id),
            .notFound = direct("[INFO] No server found ", Arg::Id),
            .update = direct("[INFO] Modifying server   (Inside resourceServerUpdate    ", Arg::Key),
            .updateConverted = direct("[INFO] received formatted data from method data to sg --", Arg::RecName),
            .del = direct("[INFO] Deleting server (Inside resourceServerDelete) ", Arg::Id),
        },
};

}  // namespace

const Object& resourceServer() { return kServer; }

}  // namespace qbrevand
