// qbrevand_ip_nat_alg_pptp: the NAT gateway for PPTP, a settings object.
#include "qbrevand_client/network_system/ip_nat_alg_pptp.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpNatAlgPptp =
    ipSettings("qbrevand_ip_nat_alg_pptp", qbrevand_client::IpNatAlgPptpClient, "IpNatAlgPptp", "resourceIpNatAlgPptp");

}  // namespace

const Object& resourceIpNatAlgPptp() { return kIpNatAlgPptp; }

}  // namespace qbrevand
