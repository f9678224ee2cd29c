// IPv6 fragment handling (log-only style).
#include "qbrevand_client/network_system/ipv6_frag.h"

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/slb_core/sampling_enable.h"

namespace qbrevand_client {
namespace {

// The timeout is called frag-timeout here, whereas the IPv4 record calls it timeout, so the two
// records cannot be shared.
constexpr Record IPv6FragInstance({
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
    {"frag-timeout", Int},
});

// The block is named frag, just as for IPv4; the ipv6/ prefix of the URLs tells the objects apart.
constexpr Record IPv6Frag({BlockOf("frag", IPv6FragInstance)});

}  // namespace

constexpr ObjectClient Ipv6FragClient{.style = Style::LogOnly,
                                      .urls = {.post = "ipv6/frag", .read = "ipv6/frag/"},
                                      .envelope = &IPv6Frag,
                                      .name = "Ipv6Frag"};

}  // namespace qbrevand_client
