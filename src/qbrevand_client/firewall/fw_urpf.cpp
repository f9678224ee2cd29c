// Unicast reverse-path forwarding.
#include "qbrevand_client/firewall/fw_urpf.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes the reverse-path check's status and the client that exchanges it under fw/urpf.
constexpr Record FwUrpfInstance({
    {"status", Text},
    {"uuid", Text, Unread},
});

// The status inside is text, not an Int flag.
constexpr Record FwUrpf({BlockOf("urpf-instance", FwUrpfInstance)});

}  // namespace

constexpr ObjectClient FwUrpfClient{
    .urls = {.post = "fw/urpf", .read = "fw/urpf/"}, .envelope = &FwUrpf, .name = "FwUrpf"};

}  // namespace qbrevand_client
