// qbrevand_ip_nat_global: the global NAT option, a settings object.
#include "qbrevand_client/network_system/ip_nat_global.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpNatGlobal =
    ipSettings("qbrevand_ip_nat_global", qbrevand_client::IpNatGlobalClient, "IpNatGlobal", "resourceIpNatGlobal");

}  // namespace

const Object& resourceIpNatGlobal() { return kIpNatGlobal; }

}  // namespace qbrevand
