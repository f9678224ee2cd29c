// qbrevand_slb_ftp_data: which counter groups the appliance samples for ftp_data.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Places the shared sampling record under "ftp-data" and links it to its path, giving the echoing
// settings descriptor below its client.
constexpr Record Envelope({BlockOf("ftp-data", SamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/ftp-data", .read = "slb/ftp-data"},
                               .envelope = &Envelope,
                               .name = "SlbFTPData"};

}  // namespace

namespace objects {

// The trace word is FTPData, so a Read that finds nothing logs "[INFO] No FTPData found" followed
// directly by the identifier.
extern constexpr Object slb_ftp_data =
    checked(echoingSettings("qbrevand_slb_ftp_data", kClient, "FTPData", "resourceSlbFTPData"));

}  // namespace objects
}  // namespace qbrevand
