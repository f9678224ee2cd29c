// qbrevand_slb_template_mqtt: an MQTT template, keyed by its name.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Its texts always go out, empty ones included; its integers only when set.
constexpr Record MqttInstance({
    {"uuid", Text, AlwaysSent},
    {"clientid-hash-last", Int},
    {"clientid-hash-offset", Int},
    {"user-tag", Text, AlwaysSent},
    {"clientid-hash-first", Int},
    {"clientid-hash-persist", Int},
    {"name", Text, AlwaysSent | Key},
});

// The record sits one level down, under "mqtt"; key checks look at its fields, not at the
// envelope's.
constexpr Record Mqtt({BlockOf("mqtt", MqttInstance)});

// In the item template checkTemplate finds the braces at 18 and 23, takes "name" between them and
// matches it to key part 0. The post template has no brace, which is accepted because a keyed
// object needs its key only in the item URL.
constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/template/mqtt", .item = "slb/template/mqtt/{name}"},
                               .envelope = &Mqtt,
                               .name = "Mqtt"};

}  // namespace

namespace objects {

// AlwaysSent on name does not let an empty key through: refusedKey reports a text key that is
// unset or empty as missing. The create and update lines show the configured key, the others the
// identifier; for a name of m1 both are m1.
extern constexpr Object slb_template_mqtt = checked({
    .type = "qbrevand_slb_template_mqtt",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace =
        {
            .create = direct("[INFO] Creating mqtt (Inside resourceMqttCreate    ", Arg::Key),
            .read = {"[INFO] Reading mqtt (Inside resourceMqttRead)"},
            .fetching = direct("[INFO] Fetching mqtt Read", Arg::Id),
            .notFound = direct("[INFO] No mqtt found ", Arg::Id),
            .update = direct("[INFO] Modifying mqtt (Inside resourceMqttUpdate    ", Arg::Key),
            .del = direct("[INFO] Deleting mqtt (Inside resourceMqttDelete) ", Arg::Id),
        },
    .deleteFailure = {.subject = "mqtt"},
});

}  // namespace objects
}  // namespace qbrevand
