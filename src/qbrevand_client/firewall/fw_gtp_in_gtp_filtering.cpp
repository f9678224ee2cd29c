// Filtering of GTP carried inside GTP.
#include "qbrevand_client/firewall/fw_gtp_in_gtp_filtering.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes a single text value for GTP-in-GTP filtering and the client that exchanges it under
// fw/gtp-in-gtp-filtering.
constexpr Record FwGtpInGtpFilteringInstance({
    {"gtp-in-gtp-value", Text},
    {"uuid", Text, Unread},
});

// The block's key carries the whole path name with "filtering", while the value's key inside stops
// at "gtp-in-gtp".
constexpr Record FwGtpInGtpFiltering({BlockOf("gtp-in-gtp-filtering-instance", FwGtpInGtpFilteringInstance)});

}  // namespace

constexpr ObjectClient FwGtpInGtpFilteringClient{
    .urls = {.post = "fw/gtp-in-gtp-filtering", .read = "fw/gtp-in-gtp-filtering/"},
    .envelope = &FwGtpInGtpFiltering,
    .name = "FwGtpInGtpFiltering"};

}  // namespace qbrevand_client
