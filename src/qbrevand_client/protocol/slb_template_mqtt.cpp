// The MQTT template: record and client operations (echoing style).
#include "qbrevand_client/protocol/slb_template_mqtt.h"

namespace qbrevand_client {
namespace {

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

constexpr Record Mqtt({BlockOf("mqtt", MqttInstance)});

}  // namespace

constexpr ObjectClient SlbTemplateMqttClient{.style = Style::Echoing,
                                             .urls = {.post = "slb/template/mqtt", .item = "slb/template/mqtt/{name}"},
                                             .envelope = &Mqtt,
                                             .name = "Mqtt"};

}  // namespace qbrevand_client
