// qbrevand_ip_reroute: the IP re-route settings, a settings object.
#include "qbrevand_client/network_system/ip_reroute.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpReroute =
    ipSettings("qbrevand_ip_reroute", qbrevand_client::IpRerouteClient, "IpReroute", "resourceIpReroute");

}  // namespace

const Object& resourceIpReroute() { return kIpReroute; }

}  // namespace qbrevand
