// Counter sampling of the firewall's applications.
#include "qbrevand_client/FwApp.h"

#include "qbrevand_client/SamplingEnable.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// With "uuid" Unread, the counter sampling list is all that a body can carry.
const RecordType FwAppInstance{
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
};

const RecordType FwApp{BlockOf("app-instance", FwAppInstance)};

}  // namespace

// The path has no placeholder, so there is one such object per appliance.
const ObjectClient FwAppClient{
    .path = "fw/app",
    .envelope = &FwApp,
    .name = "FwApp"};

}  // namespace qbrevand_client
