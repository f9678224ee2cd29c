// qbrevand_ip_dns_suffix: the DNS domain suffix, a settings object.
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The appliance takes this record whole, the empty suffix included.
constexpr Record DnsSuffixInstance(
    {
        {"domain-name", Text},
        {"uuid", Text, Unread},
    },
    /*sendAll=*/true);

constexpr Record DnsSuffix({BlockOf("suffix", DnsSuffixInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ip/dns/suffix", .read = "ip/dns/suffix/"},
                               .envelope = &DnsSuffix,
                               .name = "IpDnsSuffix"};

}  // namespace

namespace objects {

extern constexpr Object ip_dns_suffix =
    checked(ipSettings("qbrevand_ip_dns_suffix", kClient, "IpDnsSuffix", "resourceIpDnsSuffix"));

}  // namespace objects
}  // namespace qbrevand
