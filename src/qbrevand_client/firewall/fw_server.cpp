// A firewall server, keyed by its name, with its ports.
#include "qbrevand_client/firewall/fw_server.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes a named server with a nested list of ports, and the client that posts it to fw/server
// and addresses it afterwards by name. Ports carry their own action, health check and counters,
// separate from the server's.
constexpr Record FwServerPortList({
    {"action", Text},
    {"health-check", Text},
    {"health-check-disable", Int},
    {"port-number", Int},
    {"protocol", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
    {"user-tag", Text},
});

constexpr Record FwServerInstance({
    {"action", Text},
    {"fqdn-name", Text},
    {"health-check", Text},
    {"health-check-disable", Int},
    {"host", Text},
    {"name", Text, Key},
    ListOf("port-list", FwServerPortList),
    {"resolve-as", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"server-ipv6-addr", Text},
    {"uuid", Text, Unread},
    {"user-tag", Text},
});

constexpr Record FwServer({BlockOf("server-instance", FwServerInstance)});

}  // namespace

// The item path takes the place of a read path: {name} matches the field marked Key, so a server
// "web1" is at fw/server/web1.
constexpr ObjectClient FwServerClient{
    .urls = {.post = "fw/server", .item = "fw/server/{name}"}, .envelope = &FwServer, .name = "FwServer"};

}  // namespace qbrevand_client
