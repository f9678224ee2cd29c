// The profile for a brisane controller (echoing style). Replies decode as the
// bare profile record, and a read also logs the raw reply.
#include "qbrevand_client/BrisaneControllerProfile.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

const RecordType BrevandMgmtIP{{"ip-address", Text}};

const RecordType ProfileInstance{
    {"host", Text},
    {"port", Int},
    {"user-name", Text},
    {"secret-value", Text, Sensitive},
    {"provider", Text},
    BlockOf("brevand-mgmt-ip", BrevandMgmtIP),
    {"action", Text},
    {"use-mgmt-port", Int},
    {"region", Text},
    {"availability-zone", Text},
};

const RecordType Profile{BlockOf("profile", ProfileInstance)};

}  // namespace

const ObjectClient BrisaneControllerProfileClient{
    .style = Style::Echoing,
    .path = "brisane-controller/profile",
    .envelope = &Profile,
    .name = "Profile",
    .bareReply = true,
    .readRawTitle = "Profile instance from Read"};

}  // namespace qbrevand_client
