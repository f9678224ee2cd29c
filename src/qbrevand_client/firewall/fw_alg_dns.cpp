// The firewall's DNS application-level gateway.
#include "qbrevand_client/firewall/fw_alg_dns.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// Describes the DNS gateway's setting and the client that posts it to fw/alg/dns and reads it back
// under fw/alg/dns/.
constexpr Record FwAlgDNSInstance({
    {"default-port-disable", Text},
    {"uuid", Text, Unread},
});

// The block's key joins the path's last part and "-instance".
constexpr Record FwAlgDns({BlockOf("dns-instance", FwAlgDNSInstance)});

}  // namespace

constexpr ObjectClient FwAlgDnsClient{
    .urls = {.post = "fw/alg/dns", .read = "fw/alg/dns/"}, .envelope = &FwAlgDns, .name = "FwAlgDns"};

}  // namespace qbrevand_client
