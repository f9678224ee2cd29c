// The UDP template: record and client operations (echoing style).
#include "qbrevand_client/slb_core/slb_template_udp.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The appliance expects every member of this record in each body, so zeros
// and empty texts go out as they are.
constexpr Record UDPInstance(
    {
        {"qos", Int},
        {"name", Text, Key},
        {"stateless-conn-timeout", Int},
        {"idle-timeout", Int},
        {"re-select-if-server-down", Int},
        {"immediate", Int},
        {"user-tag", Text},
    },
    /*sendAll=*/true);

constexpr Record UDP({BlockOf("udp", UDPInstance)});

}  // namespace

constexpr ObjectClient SlbTemplateUdpClient{.style = Style::Echoing,
                                            .urls = {.post = "slb/template/udp", .item = "slb/template/udp/{name}"},
                                            .envelope = &UDP,
                                            .name = "Udp"};

}  // namespace qbrevand_client
