// qbrevand_fw_alg_tftp: the firewall's TFTP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_tftp.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwAlgTftp =
    firewallObject("qbrevand_fw_alg_tftp", Role::Settings, "FwAlgTftp", qbrevand_client::FwAlgTftpClient);

}  // namespace

const Object& resourceFwAlgTftp() { return kFwAlgTftp; }

}  // namespace qbrevand
