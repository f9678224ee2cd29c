// qbrevand_slb_ftp_ctl: which counter groups the appliance samples for ftp_ctl.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Carries the shared sampling record under "ftp-ctl" over one path for post and read, and
// publishes it as an echoing settings object.
constexpr Record Envelope({BlockOf("ftp-ctl", SamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/ftp-ctl", .read = "slb/ftp-ctl"},
                               .envelope = &Envelope,
                               .name = "SlbFTPCtl"};

}  // namespace

namespace objects {

// Log lines say FTPCtl, not the wire name: "[INFO] Creating FTPCtl (Inside
// resourceSlbFTPCtlCreate)".
extern constexpr Object slb_ftp_ctl =
    checked(echoingSettings("qbrevand_slb_ftp_ctl", kClient, "FTPCtl", "resourceSlbFTPCtl"));

}  // namespace objects
}  // namespace qbrevand
