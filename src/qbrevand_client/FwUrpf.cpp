// Unicast reverse-path forwarding.
#include "qbrevand_client/FwUrpf.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// "status" is the one member that can be sent, and it is a text.
const RecordType FwUrpfInstance{
    {"status", Text},
    {"uuid", Text, Unread},
};

const RecordType FwUrpf{BlockOf("urpf-instance", FwUrpfInstance)};

}  // namespace

// There is no key, so the path alone addresses the object.
const ObjectClient FwUrpfClient{
    .path = "fw/urpf",
    .envelope = &FwUrpf,
    .name = "FwUrpf"};

}  // namespace qbrevand_client
