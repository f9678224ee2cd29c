// qbrevand_fw_gtp_in_gtp_filtering: filtering of GTP carried inside GTP.
//
// Filtering of GTP carried inside GTP.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwGtpInGtpFilteringInstance({
    {"gtp-in-gtp-value", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwGtpInGtpFiltering({BlockOf("gtp-in-gtp-filtering-instance", FwGtpInGtpFilteringInstance)});

constexpr ObjectClient kClient{.urls = {.post = "fw/gtp-in-gtp-filtering", .read = "fw/gtp-in-gtp-filtering/"},
                               .envelope = &FwGtpInGtpFiltering,
                               .name = "FwGtpInGtpFiltering"};

}  // namespace

namespace objects {

extern constexpr Object fw_gtp_in_gtp_filtering =
    checked(firewallObject("qbrevand_fw_gtp_in_gtp_filtering", Role::Settings, "FwGtpInGtpFiltering", kClient));

}  // namespace objects
}  // namespace qbrevand
