#include "tools/docs/about.h"

namespace docs {
namespace {

// The example of the objects whose only setting is the list of counters they sample.
constexpr std::string_view kSampleAll = R"(  sampling_enable {
    counters1 = "all"
  }
)";

// One file per family, each a table of its types.
#include "tools/docs/about_firewall.inc"
#include "tools/docs/about_interfaces.inc"
#include "tools/docs/about_network_system.inc"
#include "tools/docs/about_protocol.inc"
#include "tools/docs/about_slb_core.inc"
#include "tools/docs/about_slb_global.inc"
#include "tools/docs/about_ssl_app.inc"

}  // namespace

std::span<const Family> families() {
  static const Family kFamilies[] = {
      {"Load balancing", "Real servers, service groups, virtual servers and the templates they share.", kSlbCore},
      {"SSL and application templates", "TLS, SSH and application-layer templates of virtual ports.", kSslApp},
      {"Protocol templates", "Templates of application protocols and data formats.", kProtocol},
      {"Global load balancing", "Settings and statistics sampling that exist once per appliance.", kSlbGlobal},
      {"Firewall", "The firewall's servers, groups, settings, status objects and actions.", kFirewall},
      {"Interfaces", "Ethernet ports, VE interfaces, their sub-objects and the management interface.", kInterfaces},
      {"Network and system", "IP, IPv6, routing, overlay tunnels, high availability, partitions and system actions.",
       kNetworkSystem},
  };
  return kFamilies;
}

}  // namespace docs
