// Local logging of the firewall.
#include "qbrevand_client/firewall/fw_local_log.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes the local logging setting and the client that exchanges it under fw/local-log.
constexpr Record FwLocalLogInstance({
    {"local-logging", Int},
    {"uuid", Text, Unread},
});

// The setting inside is a number, unlike the text switches of the gateways.
constexpr Record FwLocalLog({BlockOf("local-log-instance", FwLocalLogInstance)});

}  // namespace

constexpr ObjectClient FwLocalLogClient{
    .urls = {.post = "fw/local-log", .read = "fw/local-log/"}, .envelope = &FwLocalLog, .name = "FwLocalLog"};

}  // namespace qbrevand_client
