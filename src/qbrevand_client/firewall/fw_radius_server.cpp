// The firewall's RADIUS server. The shared secrets, its own and those of
// each remote list, are masked wherever a record is logged.
#include "qbrevand_client/firewall/fw_radius_server.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// Describes the RADIUS server as a tree: the server's own settings, a list of attributes, and a
// remote block that holds the IP lists. The client sends the whole tree in one body to
// fw/radius/server.
constexpr Record FwRadiusServerAttribute({
    {"attribute-value", Text},
    {"custom-number", Int},
    {"custom-vendor", Int},
    {"name", Text},
    {"number", Int},
    {"prefix-length", Text},
    {"prefix-number", Int},
    {"prefix-vendor", Int},
    {"value", Text},
    {"vendor", Int},
});

// Sensitive is set field by field, so a new field that holds a secret needs its own mark.
constexpr Record FwRadiusServerIPList({
    {"ip-list-encrypted", Text, Sensitive},
    {"ip-list-name", Text},
    {"ip-list-secret", Int},
    {"ip-list-secret-string", Text, Sensitive},
});

// Remote is a block around a list, so the IP lists sit one level deeper than the attributes do.
constexpr Record FwRadiusServerRemote({ListOf("ip-list", FwRadiusServerIPList)});

constexpr Record FwRadiusServerInstance({
    {"accounting-interim-update", Text},
    {"accounting-on", Text},
    {"accounting-start", Text},
    {"accounting-stop", Text},
    ListOf("attribute", FwRadiusServerAttribute),
    {"attribute-name", Text},
    {"custom-attribute-name", Text},
    {"encrypted", Text, Sensitive},
    {"listen-port", Int},
    BlockOf("remote", FwRadiusServerRemote),
    ListOf("sampling-enable", SamplingEnable),
    {"secret", Int},
    {"secret-string", Text, Sensitive},
    {"uuid", Text, Unread},
    {"vrid", Int},
});

// The key comes from the path's last part and so equals the one in fw_server.cpp; the paths tell
// the two objects apart.
constexpr Record FwRadiusServer({BlockOf("server-instance", FwRadiusServerInstance)});

}  // namespace

constexpr ObjectClient FwRadiusServerClient{.urls = {.post = "fw/radius/server", .read = "fw/radius/server/"},
                                            .envelope = &FwRadiusServer,
                                            .name = "FwRadiusServer"};

}  // namespace qbrevand_client
