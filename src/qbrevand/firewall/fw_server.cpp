// qbrevand_fw_server: a firewall server, keyed by its name, with its ports.
//
// A firewall server, keyed by its name, with its ports.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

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

constexpr ObjectClient kClient{
    .urls = {.post = "fw/server", .item = "fw/server/{name}"}, .envelope = &FwServer, .name = "FwServer"};

}  // namespace

namespace objects {

extern constexpr Object fw_server = checked(firewallObject("qbrevand_fw_server", Role::Keyed, "FwServer", kClient));

}  // namespace objects
}  // namespace qbrevand
