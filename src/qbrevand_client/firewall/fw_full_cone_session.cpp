// The firewall's full-cone sessions: a status object, posted once with an empty record.
#include "qbrevand_client/firewall/fw_full_cone_session.h"

#include "qbrevand_client/firewall/fw_status_record.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record FwFullConeSession({BlockOf("full-cone-session-instance", FwStatusRecord)});

}  // namespace

constexpr ObjectClient FwFullConeSessionClient{
    .urls = {.post = "fw/full-cone-session", .read = "fw/full-cone-session/"},
    .envelope = &FwFullConeSession,
    .name = "FwFullConeSession"};

}  // namespace qbrevand_client
