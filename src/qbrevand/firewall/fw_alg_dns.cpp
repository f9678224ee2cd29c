// qbrevand_fw_alg_dns: the firewall's DNS application-level gateway.
//
// The firewall's DNS application-level gateway.
#include "qbrevand/firewall/firewall.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record FwAlgDNSInstance({
    {"default-port-disable", Text},
    {"uuid", Text, Unread},
});

constexpr Record FwAlgDns({BlockOf("dns-instance", FwAlgDNSInstance)});

constexpr ObjectClient kClient{
    .urls = {.post = "fw/alg/dns", .read = "fw/alg/dns/"}, .envelope = &FwAlgDns, .name = "FwAlgDns"};

}  // namespace

namespace objects {

extern constexpr Object fw_alg_dns =
    checked(firewallObject("qbrevand_fw_alg_dns", Role::Settings, "FwAlgDns", kClient));

}  // namespace objects
}  // namespace qbrevand
