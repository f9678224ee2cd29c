// qbrevand_ip_tcp: the IPv4 TCP SYN-cookie threshold, a settings object that logs
// the resource data it is created from and the SYN-cookie block it converts.
//
// The IPv4 TCP SYN-cookie threshold (log-only style).
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"
#include "tfkit/resource_data.h"
#include "util/customlogger.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record SynCookie({{"threshold", Int}});

constexpr Record IpTcpInstance({
    {"uuid", Text, Unread},
    BlockOf("syn-cookie", SynCookie),
});

constexpr Record IpTcp({BlockOf("tcp", IpTcpInstance)});

constexpr ObjectClient kClient{
    .style = Style::LogOnly, .urls = {.post = "ip/tcp", .read = "ip/tcp/"}, .envelope = &IpTcp, .name = "IpTcp"};

constexpr Object ipTcp() {
  Object o = ipSettings("qbrevand_ip_tcp", kClient, "IpTcp", "resourceIpTcp");
  o.beforeCreate = [](const ResourceData& d) { util::GetLoggerInstance().Print(d.render()); };
  o.whileConverting = [](const ResourceData& d) { util::GetLoggerInstance().Print(d.get("syn_cookie").render()); };
  return o;
}

}  // namespace

namespace objects {

extern constexpr Object ip_tcp = checked(ipTcp());

}  // namespace objects
}  // namespace qbrevand
