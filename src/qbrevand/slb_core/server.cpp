// qbrevand_server: a real server, keyed by its name.
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Nested in the server's own alternate-server list. It has no alternate-server-port member, which
// is what sets it apart from AlternatePort.
constexpr Record AlternateServer({{"alternate-name", Text}, {"alternate", Int}});

// Nested in each port-list entry, not in the server itself, so it stays a separate record although
// its first two members match AlternateServer.
constexpr Record AlternatePort({{"alternate-name", Text}, {"alternate", Int}, {"alternate-server-port", Int}});

// Both nested lists here carry ByMap, while the lists of ServerInstance do not. Copying a ListOf
// line from one record to the other would therefore change its mode, even for the shared
// SamplingEnable items.
constexpr Record PortLists({
    {"health-check-disable", Int},
    {"protocol", Text},
    {"weight", Int},
    {"shared-rport-health-check", Int},
    {"stats-data-action", Text},
    {"health-check-follow-port", Int},
    {"template-port", Text},
    {"conn-limit", Int},
    {"uuid", Text},
    {"support-http2", Int},
    ListOf("sampling-enable", SamplingEnable, ByMap),
    {"no-ssl", Int},
    {"follow-port-protocol", Text},
    {"template-server-ssl", Text},
    ListOf("alternate-port", AlternatePort, ByMap),
    {"port-number", Int},
    {"extended-stats", Int},
    {"rport-health-check-shared", Text},
    {"conn-resume", Int},
    {"user-tag", Text},
    {"range", Int},
    {"action", Text},
    {"health-check", Text},
    {"no-logging", Int},
});

// Key marks the member that identifies the server. The same word stands in the object's .key and
// in the {name} slot of the item URL, so a rename has to touch all three.
constexpr Record ServerInstance({
    {"health-check-disable", Int},
    ListOf("port-list", PortLists),
    {"stats-data-action", Text},
    {"slow-start", Int},
    {"weight", Int},
    {"spoofing-cache", Int},
    {"resolve-as", Text},
    {"conn-limit", Int},
    {"uuid", Text},
    {"fqdn-name", Text},
    {"external-ip", Text},
    {"health-check-shared", Text},
    {"ipv6", Text},
    {"template-server", Text},
    {"server-ipv6-addr", Text},
    ListOf("alternate-server", AlternateServer),
    {"shared-partition-health-check", Int},
    {"host", Text},
    {"extended-stats", Int},
    {"conn-resume", Int},
    {"name", Text, Key},
    {"user-tag", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"action", Text},
    {"health-check", Text},
    {"no-logging", Int},
});

// The instance travels inside one "server" block. Being the first and only member it is slot 0,
// which the beforePut hook relies on.
constexpr Record Server({BlockOf("server", ServerInstance)});

// For the name web1 the item URL is slb/server/web1, while a post goes to slb/server without a
// name. The hook gets the whole envelope, so it steps through slot 0 and its first item and
// returns "[INFO] received V  --web1".
constexpr ObjectClient kClient{
    .style = Style::Echoing,
    .urls = {.post = "slb/server", .item = "slb/server/{name}"},
    .envelope = &Server,
    .name = "Server",
    .lines = {
        .beforePut = [](const Rec& server) { return "[INFO] received V  --" + server.slots[0].items[0].text("name"); },
    }};

}  // namespace

namespace objects {

// extern gives the constant external linkage, which constexpr alone would not. With direct() any
// gap has to be in the text itself: key web1 ends the create line in "resourceServerCreate
// web1", but id web1 gives "Fetching service Readweb1".
extern constexpr Object server = checked({
    .type = "qbrevand_server",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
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
});

}  // namespace objects
}  // namespace qbrevand
