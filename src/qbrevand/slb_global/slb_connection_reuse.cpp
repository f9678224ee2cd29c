// qbrevand_slb_connection_reuse: which counter groups the appliance samples for connection_reuse.
#include "qbrevand/object.h"
#include "qbrevand/slb_global/slb_global.h"
#include "qbrevand/slb_global/slb_statistics.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Wraps the shared sampling record under "connection-reuse" and ties it to one path for both post
// and read, then exposes it as an echoing settings object.
constexpr Record Envelope({BlockOf("connection-reuse", SamplingWithUuid)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/connection-reuse", .read = "slb/connection-reuse"},
                               .envelope = &Envelope,
                               .name = "SlbConnectionReuse"};

}  // namespace

namespace objects {

// The type name uses underscores while the path, the envelope member and the log word use a
// hyphen.
extern constexpr Object slb_connection_reuse = checked(
    echoingSettings("qbrevand_slb_connection_reuse", kClient, "connection-reuse", "resourceSlbConnectionReuse"));

}  // namespace objects
}  // namespace qbrevand
