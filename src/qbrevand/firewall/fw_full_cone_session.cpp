// qbrevand_fw_full_cone_session: the firewall's full-cone sessions.
//
// The firewall's full-cone sessions: a status object, posted once with an empty record.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/firewall/fw_status_record.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwFullConeSession({BlockOf("full-cone-session-instance", FwStatusRecord)});

constexpr ObjectClient kClient{.urls = {.post = "fw/full-cone-session", .read = "fw/full-cone-session/"},
                               .envelope = &FwFullConeSession,
                               .name = "FwFullConeSession"};

}  // namespace

namespace objects {

extern constexpr Object fw_full_cone_session =
    checked(firewallObject("qbrevand_fw_full_cone_session", Role::Status, "FwFullConeSession", kClient));

}  // namespace objects
}  // namespace qbrevand
