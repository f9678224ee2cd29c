// qbrevand_slb_template_mqtt: an MQTT template, keyed by its name.
#include "qbrevand_client/protocol/slb_template_mqtt.h"
#include "qbrevand/engine.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateMqtt{
    .type = "qbrevand_slb_template_mqtt",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateMqttClient,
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
};

}  // namespace

const Object& resourceSlbTemplateMqtt() { return kSlbTemplateMqtt; }

}  // namespace qbrevand
