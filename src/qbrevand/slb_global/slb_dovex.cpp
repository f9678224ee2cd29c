// qbrevand_slb_dovex: which counter groups the appliance samples for dovex.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Envelope({BlockOf("dovex", SamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/dovex", .read = "slb/dovex"},
                               .envelope = &Envelope,
                               .name = "SlbDovex"};

}  // namespace

namespace objects {

extern constexpr Object slb_dovex =
    checked(echoingSettings("qbrevand_slb_dovex", kClient, "dovex", "resourceSlbDovex"));

}  // namespace objects
}  // namespace qbrevand
