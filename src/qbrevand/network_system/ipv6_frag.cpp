// qbrevand_ipv6_frag: IPv6 fragment handling, a settings object.
#include "qbrevand_client/network_system/ipv6_frag.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpv6Frag =
    ipSettings("qbrevand_ipv6_frag", qbrevand_client::Ipv6FragClient, "Ipv6Frag", "resourceIpv6Frag");

}  // namespace

const Object& resourceIpv6Frag() { return kIpv6Frag; }

}  // namespace qbrevand
