// qbrevand_fw_urpf: unicast reverse-path forwarding.
//
// Unicast reverse-path forwarding.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Describes one setting, a status text, as a record posted to fw/urpf and read back from the same
// path with a trailing slash.
constexpr Record FwUrpfInstance({
    {"status", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwUrpf({BlockOf("urpf-instance", FwUrpfInstance)});

// Neither URL has a {key} slot, so a later post addresses the same object again.
constexpr ObjectClient kClient{.urls = {.post = "fw/urpf", .read = "fw/urpf/"}, .envelope = &FwUrpf, .name = "FwUrpf"};

}  // namespace

namespace objects {

extern constexpr Object fw_urpf = checked(firewallObject("qbrevand_fw_urpf", Role::Settings, "FwUrpf", kClient));

}  // namespace objects
}  // namespace qbrevand
