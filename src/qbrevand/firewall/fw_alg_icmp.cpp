// qbrevand_fw_alg_icmp: the firewall's ICMP application-level gateway.
//
// The firewall's ICMP application-level gateway.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwAlgIcmpInstance({
    {"disable", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwAlgIcmp({BlockOf("icmp-instance", FwAlgIcmpInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/alg/icmp", .read = "fw/alg/icmp/"}, .envelope = &FwAlgIcmp, .name = "FwAlgIcmp"};

}  // namespace

namespace objects {

extern constexpr Object fw_alg_icmp =
    checked(firewallObject("qbrevand_fw_alg_icmp", Role::Settings, "FwAlgIcmp", kClient));

}  // namespace objects
}  // namespace qbrevand
