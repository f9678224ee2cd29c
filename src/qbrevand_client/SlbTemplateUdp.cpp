// The UDP template: record and client operations (echoing style).
#include "qbrevand_client/SlbTemplateUdp.h"

#include "qbrevand_client/keyed.h"

namespace qbrevand_client {
namespace {

// The appliance expects every member of this record in each body, so zeros
// and empty texts go out as they are.
const RecordType UDPInstance(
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

const KeyedClient client{Style::Echoing, "slb/template/udp", &UDP, "Udp"};

}  // namespace

const RecordType UDP{BlockOf("udp", UDPInstance)};

Result GetUdp(const std::string& token, const std::string& name, const std::string& host) {
  return client.get(token, name, host);
}

Result PostUdp(const std::string& token, const Rec& udp, const std::string& host) {
  return client.post(token, udp, host);
}

Result PutUdp(const std::string& token, const std::string& name, const Rec& udp, const std::string& host) {
  return client.put(token, name, udp, host);
}

Result DeleteUdp(const std::string& token, const std::string& name, const std::string& host) {
  return client.del(token, name, host);
}

}  // namespace qbrevand_client
