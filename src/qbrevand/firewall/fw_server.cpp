// qbrevand_fw_server: a firewall server, keyed by its name, with its ports.
#include "qbrevand_client/firewall/fw_server.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwServer =
    firewallObject("qbrevand_fw_server", Role::Keyed, "FwServer", qbrevand_client::FwServerClient);

}  // namespace

const Object& resourceFwServer() { return kFwServer; }

}  // namespace qbrevand
