// qbrevand_fw_radius_server: the firewall's RADIUS server.
//
// The firewall's RADIUS server. The shared secrets, its own and those of
// each remote list, are masked wherever a record is logged.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// `name` is plain text here, not marked Key: attributes are list elements inside the server's
// record and have no identifier of their own.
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

// Masking follows the Sensitive mark on each field, not its name, so a new field that holds a
// secret needs the mark as well. `ip-list-secret` is an Int and carries none.
constexpr Record FwRadiusServerIPList({
    {"ip-list-encrypted", Text, Sensitive},
    {"ip-list-name", Text},
    {"ip-list-secret", Int},
    {"ip-list-secret-string", Text, Sensitive},
});

// A block holding just one list, so the nesting is {"remote": {"ip-list": [{...}, {...}]}}.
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

// The key leaves out "radius" and equals the one in fw_server.cpp; the URL path is what tells the
// two objects apart.
constexpr Record FwRadiusServer({BlockOf("server-instance", FwRadiusServerInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/radius/server", .read = "fw/radius/server/"},
                               .envelope = &FwRadiusServer,
                               .name = "FwRadiusServer"};

}  // namespace

namespace objects {

extern constexpr Object fw_radius_server =
    checked(firewallObject("qbrevand_fw_radius_server", Role::Settings, "FwRadiusServer", kClient));

}  // namespace objects
}  // namespace qbrevand
