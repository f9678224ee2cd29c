// qbrevand_ip_tcp: the IPv4 TCP SYN-cookie threshold, a settings object that logs
// the resource data it is created from and the SYN-cookie block it converts.
#include "qbrevand_client/network_system/ip_tcp.h"
#include "qbrevand/engine.h"
#include "qbrevand/network_system/network_system.h"
#include "util/customlogger.h"

namespace qbrevand {
namespace {

constexpr Object ipTcp() {
  Object o = ipSettings("qbrevand_ip_tcp", qbrevand_client::IpTcpClient, "IpTcp", "resourceIpTcp");
  o.beforeCreate = [](const ResourceData& d) { util::GetLoggerInstance().Print(d.render()); };
  o.whileConverting = [](const ResourceData& d) { util::GetLoggerInstance().Print(d.get("syn_cookie").render()); };
  return o;
}

constexpr Object kIpTcp = ipTcp();

}  // namespace

const Object& resourceIpTcp() { return kIpTcp; }

}  // namespace qbrevand
