// The firewall's ICMP application-level gateway.
#include "qbrevand_client/firewall/fw_alg_icmp.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes the ICMP gateway's switch and the client that carries it to fw/alg/icmp.
constexpr Record FwAlgIcmpInstance({
    {"disable", Text},
    {"uuid", Text, Unread},
});

// The switch's key is plain "disable" here, where the port-based gateways use
// "default-port-disable".
constexpr Record FwAlgIcmp({BlockOf("icmp-instance", FwAlgIcmpInstance)});

}  // namespace

constexpr ObjectClient FwAlgIcmpClient{
    .urls = {.post = "fw/alg/icmp", .read = "fw/alg/icmp/"}, .envelope = &FwAlgIcmp, .name = "FwAlgIcmp"};

}  // namespace qbrevand_client
