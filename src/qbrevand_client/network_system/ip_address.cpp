// The appliance's own IPv4 address: record and client operations (log-only style).
#include "qbrevand_client/network_system/ip_address.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

constexpr Record IPAddressInstance({
    {"ip-addr", Text},
    {"ip-mask", Text},
    {"uuid", Text, Unread},
});

constexpr Record IPAddress({BlockOf("address", IPAddressInstance)});

}  // namespace

constexpr ObjectClient IPAddressClient{.style = Style::LogOnly,
                                       .urls = {.post = "ip/address", .read = "ip/address/"},
                                       .envelope = &IPAddress,
                                       .name = "IPAddress"};

}  // namespace qbrevand_client
