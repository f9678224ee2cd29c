#include "qbrevand/registry.h"

namespace qbrevand {

// Builders, one per resource type, each in its object's own file.
tfkit::Resource resourceServer();
tfkit::Resource resourceServiceGroup();
tfkit::Resource resourceVirtualServer();
tfkit::Resource resourceSlbTemplateTcp();
tfkit::Resource resourceSlbTemplateUdp();
tfkit::Resource resourceSlbTemplateTcpProxy();
tfkit::Resource resourceTemplatePort();
tfkit::Resource resourceSlbTemplateServer();
tfkit::Resource resourceSlbTemplateVirtualPort();
tfkit::Resource resourceSlbTemplateVirtualServer();
tfkit::Resource resourceSlbTemplateMonitor();

const std::vector<RegistryEntry>& registry() {
  static const std::vector<RegistryEntry> entries{
      {"qbrevand_server", resourceServer},
      {"qbrevand_service_group", resourceServiceGroup},
      {"qbrevand_virtual_server", resourceVirtualServer},
      {"qbrevand_slb_template_tcp", resourceSlbTemplateTcp},
      {"qbrevand_slb_template_udp", resourceSlbTemplateUdp},
      {"qbrevand_slb_template_tcp_proxy", resourceSlbTemplateTcpProxy},
      {"qbrevand_slb_template_port", resourceTemplatePort},
      {"qbrevand_slb_template_server", resourceSlbTemplateServer},
      {"qbrevand_slb_template_virtual_port", resourceSlbTemplateVirtualPort},
      {"qbrevand_slb_template_virtual_server", resourceSlbTemplateVirtualServer},
      {"qbrevand_slb_template_monitor", resourceSlbTemplateMonitor},
  };
  return entries;
}

}  // namespace qbrevand
