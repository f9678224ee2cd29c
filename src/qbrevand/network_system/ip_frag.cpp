// qbrevand_ip_frag: IPv4 fragment handling, a settings object.
#include "qbrevand_client/network_system/ip_frag.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"

namespace qbrevand {
namespace {

constexpr Object kIpFrag = ipSettings("qbrevand_ip_frag", qbrevand_client::IpFragClient, "IpFrag", "resourceIpFrag");

}  // namespace

const Object& resourceIpFrag() { return kIpFrag; }

}  // namespace qbrevand
