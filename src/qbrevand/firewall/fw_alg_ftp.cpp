// qbrevand_fw_alg_ftp: the firewall's FTP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_ftp.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwAlgFtp =
    firewallObject("qbrevand_fw_alg_ftp", Role::Settings, "FwAlgFtp", qbrevand_client::FwAlgFtpClient);

}  // namespace

const Object& resourceFwAlgFtp() { return kFwAlgFtp; }

}  // namespace qbrevand
