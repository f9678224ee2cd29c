// qbrevand_fw_gtp_v0: GTP version 0.
//
// GTP version 0. The value's key has no hyphen before "v0", unlike the path.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwGtpV0Instance({
    {"gtpv0-value", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwGtpV0({BlockOf("gtp-v0-instance", FwGtpV0Instance)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/gtp-v0", .read = "fw/gtp-v0/"}, .envelope = &FwGtpV0, .name = "FwGtpV0"};

}  // namespace

namespace objects {

extern constexpr Object fw_gtp_v0 = checked(firewallObject("qbrevand_fw_gtp_v0", Role::Settings, "FwGtpV0", kClient));

}  // namespace objects
}  // namespace qbrevand
