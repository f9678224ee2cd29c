// The DNS domain suffix: record and client operations (log-only style).
#include "qbrevand_client/network_system/ip_dns_suffix.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

// The appliance takes this record whole, the empty suffix included.
constexpr Record DnsSuffixInstance(
    {
        {"domain-name", Text},
        {"uuid", Text, Unread},
    },
    /*sendAll=*/true);

constexpr Record DnsSuffix({BlockOf("suffix", DnsSuffixInstance)});

}  // namespace

constexpr ObjectClient IpDnsSuffixClient{.style = Style::LogOnly,
                                         .urls = {.post = "ip/dns/suffix", .read = "ip/dns/suffix/"},
                                         .envelope = &DnsSuffix,
                                         .name = "IpDnsSuffix"};

}  // namespace qbrevand_client
