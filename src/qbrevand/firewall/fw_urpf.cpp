// qbrevand_fw_urpf: unicast reverse-path forwarding.
#include "qbrevand_client/firewall/fw_urpf.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwUrpf = firewallObject("qbrevand_fw_urpf", Role::Settings, "FwUrpf", qbrevand_client::FwUrpfClient);

}  // namespace

const Object& resourceFwUrpf() { return kFwUrpf; }

}  // namespace qbrevand
