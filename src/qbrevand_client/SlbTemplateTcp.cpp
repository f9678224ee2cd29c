// The TCP template: record and client operations (echoing style).
#include "qbrevand_client/SlbTemplateTcp.h"

#include "qbrevand_client/keyed.h"

namespace qbrevand_client {
namespace {

// The appliance expects every member of this record in each body, so zeros
// and empty texts go out as they are.
const RecordType TCPInstance(
    {
        {"name", Text, Key},
        {"idle-timeout", Int},
        {"insert-client-ip", Int},
        {"lan-fast-ack", Int},
        {"reset-fwd", Int},
        {"reset-rev", Int},
        {"reset-follow-fin", Int},
        {"del-session-on-server-down", Int},
    },
    /*sendAll=*/true);

const KeyedClient client{Style::Echoing, "slb/template/tcp", &TCP, "Tcp"};

}  // namespace

const RecordType TCP{BlockOf("tcp", TCPInstance)};

Result GetTcp(const std::string& token, const std::string& name, const std::string& host) {
  return client.get(token, name, host);
}

Result PostTcp(const std::string& token, const Rec& tcp, const std::string& host) {
  return client.post(token, tcp, host);
}

Result PutTcp(const std::string& token, const std::string& name, const Rec& tcp, const std::string& host) {
  return client.put(token, name, tcp, host);
}

Result DeleteTcp(const std::string& token, const std::string& name, const std::string& host) {
  return client.del(token, name, host);
}

}  // namespace qbrevand_client
