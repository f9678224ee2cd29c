// qbrevand_fw_gtp_in_gtp_filtering: filtering of GTP carried inside GTP.
#include "qbrevand_client/firewall/fw_gtp_in_gtp_filtering.h"
#include "qbrevand/firewall/firewall.h"

namespace qbrevand {
namespace {

constexpr Object kFwGtpInGtpFiltering =
    firewallObject("qbrevand_fw_gtp_in_gtp_filtering", Role::Settings, "FwGtpInGtpFiltering",
                   qbrevand_client::FwGtpInGtpFilteringClient);

}  // namespace

const Object& resourceFwGtpInGtpFiltering() { return kFwGtpInGtpFiltering; }

}  // namespace qbrevand
