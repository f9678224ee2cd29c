// qbrevand_slb_fix: which counter groups the appliance samples for fix.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Envelope({BlockOf("fix", SamplingWithUuid)});

constexpr ObjectClient kClient{
    .style = Style::Echoing, .urls = {.post = "slb/fix", .read = "slb/fix"}, .envelope = &Envelope, .name = "SlbFix"};

}  // namespace

namespace objects {

extern constexpr Object slb_fix = checked(echoingSettings("qbrevand_slb_fix", kClient, "fix", "resourceSlbFix"));

}  // namespace objects
}  // namespace qbrevand
