// qbrevand_slb_crl_srcip: which counter groups the appliance samples for crl_srcip.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Puts the shared sampling record under "crl-srcip" and binds it to a single path, from which the
// echoing settings descriptor is made.
constexpr Record Envelope({BlockOf("crl-srcip", SamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/crl-srcip", .read = "slb/crl-srcip"},
                               .envelope = &Envelope,
                               .name = "SlbCrlSrcip"};

}  // namespace

namespace objects {

// Extern gives the descriptor external linkage, which a constexpr variable at namespace scope
// otherwise lacks.
extern constexpr Object slb_crl_srcip =
    checked(echoingSettings("qbrevand_slb_crl_srcip", kClient, "crl-srcip", "resourceSlbCrlSrcip"));

}  // namespace objects
}  // namespace qbrevand
