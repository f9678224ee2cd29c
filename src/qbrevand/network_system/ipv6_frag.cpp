// qbrevand_ipv6_frag: IPv6 fragment handling, a settings object.
//
// IPv6 fragment handling (log-only style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// The fragment settings form one record under the "frag" envelope, and ipSettings turns it and its
// URLs into a settings object with no key of its own.
constexpr Record IPv6FragInstance({
    ListOf("sampling-enable", SamplingEnable),
    {"uuid", Text, Unread},
    {"frag-timeout", Int},
});

constexpr Record IPv6Frag({BlockOf("frag", IPv6FragInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "ipv6/frag", .read = "ipv6/frag/"},
                               .envelope = &IPv6Frag,
                               .name = "Ipv6Frag"};

}  // namespace

namespace objects {

// The word and the callbacks prefix fill the shared trace templates, so a create logs "[INFO]
// Creating Ipv6Frag (Inside resourceIpv6FragCreate) ".
extern constexpr Object ipv6_frag = checked(ipSettings("qbrevand_ipv6_frag", kClient, "Ipv6Frag", "resourceIpv6Frag"));

}  // namespace objects
}  // namespace qbrevand
