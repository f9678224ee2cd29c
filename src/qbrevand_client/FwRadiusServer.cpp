// The firewall's RADIUS server. The shared secrets, its own and those of
// each remote list, are masked wherever a record is logged.
#include "qbrevand_client/FwRadiusServer.h"

#include "qbrevand_client/SamplingEnable.h"
#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The plain, "custom-" and "prefix-" members lie side by side in one flat entry. "prefix-length"
// is a text, although "prefix-number" and "prefix-vendor" are numbers.
const RecordType FwRadiusServerAttribute{
    {"attribute-value", Text},
    {"custom-number", Int},
    {"custom-vendor", Int},
    {"name", Text},
    {"number", Int},
    {"prefix-length", Text},
    {"prefix-number", Int},
    {"prefix-vendor", Int},
    {"value", Text},
    {"vendor", Int},
};

// "ip-list-secret" is a number; the secret itself is in "ip-list-secret-string" or
// "ip-list-encrypted", so these two carry the mask.
const RecordType FwRadiusServerIPList{
    {"ip-list-encrypted", Text, Sensitive},
    {"ip-list-name", Text},
    {"ip-list-secret", Int},
    {"ip-list-secret-string", Text, Sensitive},
};

// The extra level is part of the body: {"remote": {"ip-list": [...]}}.
const RecordType FwRadiusServerRemote{ListOf("ip-list", FwRadiusServerIPList)};

// The same split as in the remote lists: "secret" is a number, while "secret-string" and
// "encrypted" hold the text to be masked.
const RecordType FwRadiusServerInstance{
    {"accounting-interim-update", Text},
    {"accounting-on", Text},
    {"accounting-start", Text},
    {"accounting-stop", Text},
    ListOf("attribute", FwRadiusServerAttribute),
    {"attribute-name", Text},
    {"custom-attribute-name", Text},
    {"encrypted", Text, Sensitive},
    {"listen-port", Int},
    BlockOf("remote", FwRadiusServerRemote),
    ListOf("sampling-enable", SamplingEnable),
    {"secret", Int},
    {"secret-string", Text, Sensitive},
    {"uuid", Text, Unread},
    {"vrid", Int},
};

const RecordType FwRadiusServer{BlockOf("server-instance", FwRadiusServerInstance)};

}  // namespace

const ObjectClient FwRadiusServerClient{
    .path = "fw/radius/server",
    .envelope = &FwRadiusServer,
    .name = "FwRadiusServer"};

}  // namespace qbrevand_client
