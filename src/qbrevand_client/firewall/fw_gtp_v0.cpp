// GTP version 0. The value's key has no hyphen before "v0", unlike the path.
#include "qbrevand_client/firewall/fw_gtp_v0.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwGtpV0Instance({
    {"gtpv0-value", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwGtpV0({BlockOf("gtp-v0-instance", FwGtpV0Instance)});

}  // namespace

constexpr ObjectClient FwGtpV0Client{
    .urls = {.post = "fw/gtp-v0", .read = "fw/gtp-v0/"}, .envelope = &FwGtpV0, .name = "FwGtpV0"};

}  // namespace qbrevand_client
