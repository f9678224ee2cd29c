// qbrevand_ip_icmp: IPv4 ICMP settings, a settings object.
#include "qbrevand_client/network_system/ip_icmp.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpIcmp = ipSettings("qbrevand_ip_icmp", qbrevand_client::IpIcmpClient, "IpIcmp", "resourceIpIcmp");

}  // namespace

const Object& resourceIpIcmp() { return kIpIcmp; }

}  // namespace qbrevand
