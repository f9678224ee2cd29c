// qbrevand_server: a real server, keyed by its name.
#include "qbrevand/engine.h"
#include "qbrevand_client/Server.h"

namespace qbrevand {
namespace {

// Names its envelope and its four operations itself instead of pointing to a client. The
// operations are positional, in the order get, post, put, delete, so swapping two would send the
// wrong request. The first create and update lines log the key, while the later ones log the name
// held by the converted record.
const Object kServer{
    .type = "qbrevand_server",
    .kind = Kind::Keyed,
    .envelope = &qbrevand_client::Server,
    .key = "name",
    .ops = {qbrevand_client::GetServer, qbrevand_client::PostServer, qbrevand_client::PutServer,
            qbrevand_client::DeleteServer},
    .create = direct("[INFO] Creating Server (Inside resourceServerCreate    ", Arg::Key),
    .createConverted = direct("[INFO] received formatted data from method data to sg --", Arg::RecName),
    .read = {"[INFO] Reading Server (Inside resourceServerRead)"},
    .fetching = direct("[INFO] Fetching service Read", Arg::Id),
    .notFound = direct("[INFO] No server found ", Arg::Id),
    .update = direct("[INFO] Modifying server   (Inside resourceServerUpdate    ", Arg::Key),
    .updateConverted = direct("[INFO] received formatted data from method data to sg --", Arg::RecName),
    .del = direct("[INFO] Deleting server (Inside resourceServerDelete) ", Arg::Id),
};

}  // namespace

// Changing the descriptor above is enough to change the resource, as nothing is added here.
tfkit::Resource resourceServer() { return resource(kServer); }

}  // namespace qbrevand
