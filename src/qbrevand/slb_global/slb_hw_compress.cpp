// qbrevand_slb_hw_compress: which counter groups the appliance samples for hw_compress.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Carries the shared sampling record under "hw-compress" over one path and makes an echoing
// settings object of it.
constexpr Record Envelope({BlockOf("hw-compress", SamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/hw-compress", .read = "slb/hw-compress"},
                               .envelope = &Envelope,
                               .name = "SlbHwCompress"};

}  // namespace

namespace objects {

// The first argument is the type name with underscores; the hyphenated third one goes only into
// log lines such as "[INFO] Reading hw-compress (Inside resourceSlbHwCompressRead)".
extern constexpr Object slb_hw_compress =
    checked(echoingSettings("qbrevand_slb_hw_compress", kClient, "hw-compress", "resourceSlbHwCompress"));

}  // namespace objects
}  // namespace qbrevand
